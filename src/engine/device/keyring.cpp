/*
 * Stores secrets under a key both in a map that lasts for the run and in the desktop's keyring,
 * through libsecret. Reads try the map first, and each keyring call goes through one gate that
 * closes for the rest of the run at the first error.
 */
#include "engine/device/keyring.h"

#include <map>

#include <libsecret/secret.h>

#include "engine/base/log.h"
#include "engine/device/device.h"
#include "engine/runtime.h"

namespace Engine::Keyring {
namespace {

constexpr const char* kKeyAttribute = "key";
const SecretSchema kSchema{
    "game.brassmoor.Secret", SECRET_SCHEMA_NONE, {{kKeyAttribute, SECRET_SCHEMA_ATTRIBUTE_STRING}}};

struct Secrets {
    std::map<std::string, std::string> ofThisRun;
    // A detached process starts with the gate closed, so it uses the map alone.
    bool hasKeyring = !Device::IsDetachedFromDesktop();
};

/// After one failure the keyring is left alone, so that a missing service costs only one wait.
void UseKeyring(const std::function<void(GError**)>& call) {
    if (!PerRun<Secrets>().hasKeyring) return;
    GError* error = nullptr;
    call(&error);
    if (!error) return;
    Log::Warning(std::string("No keyring, so secrets last only for this run: ") + error->message);
    g_error_free(error);
    PerRun<Secrets>().hasKeyring = false;
}

}  // namespace

std::optional<std::string> Get(const std::string& key) {
    const auto& known = PerRun<Secrets>().ofThisRun;
    if (const auto found = known.find(key); found != known.end()) return found->second;

    std::optional<std::string> secret;
    // A key that the keyring does not hold is no error: the lookup gives null, and the result
    // stays empty.
    UseKeyring([&](GError** error) {
        gchar* stored = secret_password_lookup_sync(&kSchema, nullptr, error, kKeyAttribute, key.c_str(), nullptr);
        // Copied before libsecret frees its own buffer.
        if (stored) secret = stored;
        secret_password_free(stored);
    });
    return secret;
}

void Set(const std::string& key, const std::string& secret) {
    // Kept in memory first, so that `Get` still finds the secret when the keyring fails.
    PerRun<Secrets>().ofThisRun[key] = secret;
    UseKeyring([&](GError** error) {
        secret_password_store_sync(&kSchema, SECRET_COLLECTION_DEFAULT, "Brassmoor", secret.c_str(), nullptr, error,
                                   kKeyAttribute, key.c_str(), nullptr);
    });
}

void Delete(const std::string& key) {
    PerRun<Secrets>().ofThisRun.erase(key);
    UseKeyring([&](GError** error) {
        secret_password_clear_sync(&kSchema, nullptr, error, kKeyAttribute, key.c_str(), nullptr);
    });
}

}  // namespace Engine::Keyring
