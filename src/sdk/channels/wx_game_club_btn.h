#pragma once

#include <string>

namespace Lumo {

/// The button that the hosting page draws to open the game's club.
class IWXGameClubBtn {
public:
    virtual ~IWXGameClubBtn() = default;
    virtual void Hide() = 0;
    virtual void Show() = 0;
    virtual void Destroy() = 0;
    virtual void SetShareStyle(const std::string& title, const std::string& imageUrl,
                               const std::string& imageUrlId) = 0;
};

/// For the channels that have no such button.
class SimpleWXGameClubBtn : public IWXGameClubBtn {
public:
    void Hide() override {}
    void Show() override {}
    void Destroy() override {}
    void SetShareStyle(const std::string&, const std::string&, const std::string&) override {}
};

}  // namespace Lumo
