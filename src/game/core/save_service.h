/*
 * Puts named numbers behind an interface, with one implementation that hands each call straight to
 * the engine's preferences. The implementation has no fields, so all its instances work on the
 * same store.
 */
#pragma once

#include <string>

#include "engine/system/preferences.h"

namespace Orvane::SaveService {

/// Values by name. They reach the disk on `Commit` at the latest.
class ISaveService {
public:
    // Virtual, so that an implementation can be destroyed through a pointer to the interface.
    virtual ~ISaveService() = default;

    virtual void SetInt(const std::string& name, int value) = 0;
    virtual void SetFloat(const std::string& name, float value) = 0;
    virtual void Commit() = 0;
    virtual void DeletaAll() = 0;
    virtual int GetInt(const std::string& name, int def) const = 0;
    virtual float GetFloat(const std::string& name, float def) const = 0;
};

class SaveServicePrefsImpl final : public ISaveService {
    using Store = engine::Preferences;

public:
    void SetInt(const std::string& name, int value) override { Store::SetInt(name, value); }
    void SetFloat(const std::string& name, float value) override { Store::SetFloat(name, value); }
    void Commit() override { Store::Save(); }
    // Takes no name: it clears the shared store, including what other code has put into the
    // preferences.
    void DeletaAll() override { Store::DeleteAll(); }
    int GetInt(const std::string& name, int def) const override { return Store::GetInt(name, def); }
    float GetFloat(const std::string& name, float def) const override { return Store::GetFloat(name, def); }

    // From here on the methods aren't part of `ISaveService`: code that holds the interface can't
    // reach strings, the deletion of one name or the test for it.
    void Delete(const std::string& name) { Store::DeleteKey(name); }
    std::string GetString(const std::string& name, const std::string& def) const { return Store::GetString(name, def); }
    bool IsExists(const std::string& name) const { return Store::HasKey(name); }
    void SetString(const std::string& name, const std::string& value) { Store::SetString(name, value); }
};

}  // namespace Orvane::SaveService
