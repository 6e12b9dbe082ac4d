#pragma once

namespace Engine {

/// A key by its place on the keyboard, named as on an English one, so that W, A, S and D lie together on every layout.
// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Space,
    /// Also the one on the keypad.
    Enter,
    /// The back key.
    Escape,
    Backspace, Delete, Tab,
    Left, Right, Up, Down, Home, End,
    /// Either of the two.
    Shift,
    Control,
};
// clang-format on

}  // namespace Engine
