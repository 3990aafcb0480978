#pragma once

#include <chrono>
#include <exception>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/enum_names.h"
#include "engine/math/random.h"
#include "engine/system/platform.h"
#include "zrq/prelude.h"

namespace zrq {

/// A caught exception, with a prefix that says where it was caught.
class CatchedException : public std::runtime_error {
public:
    CatchedException(std::string_view prefix, const std::exception& e);

    const std::exception& e;  ///< Lives only as long as it is being handled.
};

class Utils {
public:
    static bool isEditor();
    static engine::PlatformKind GetTargetPlatform();
    static std::string GetApplicationBundle(engine::PlatformKind platform);

    static void LogException(const std::exception& e, std::string_view prefix);

    /// Runs `call` and tells whether it came through. What it throws goes to `LogException`.
    template <class F>
    static bool Try(std::string_view prefix, F&& call) {
        try {
            call();
            return true;
        } catch (...) {
            LogCurrentException(prefix);
            return false;
        }
    }
    /// `LogException` of the exception being handled. Call it only inside a `catch`.
    static void LogCurrentException(std::string_view prefix);

    /// Stores the date and time in the preferences.
    static void SetCurrentTimeToPref(const std::string& prefKey);
    /// Whether more than `delay` has passed since the stored time; `defVal` if there is none that can be read.
    static bool HasTimePassed(const std::string& prefKey, std::chrono::milliseconds delay, bool defVal);
    static bool HasTimePassed(const std::string& prefKey, int days, bool defVal);

    /// For Latin letters.
    static std::string ToLower(std::string_view text);
    static bool EqualsIgnoreCase(std::string_view a, std::string_view b);

    /// The member of that name, whatever its case.
    template <class T>
    static T ToEnum(std::string_view value, T defaultValue) {
        for (const auto& member : engine::EnumMembers<T>) {
            if (EqualsIgnoreCase(member.Name, value)) {
                return member.Value;
            }
        }
        return defaultValue;
    }

    template <class E>
    static void Add(std::set<std::string>& list, E value) {
        list.insert(engine::EnumName(value));
    }

    static void ShuffleThis(auto& list) { engine::Random::Shuffle(list); }

    template <class T>
    static std::vector<T> CopyAndAddToEnd(std::vector<T> array, std::type_identity_t<T> element) {
        array.push_back(std::move(element));
        return array;
    }

    /// The length, then a numbered line for each element.
    template <class T>
    static std::string ConvertToString(const std::vector<T>& arr) {
        std::ostringstream text;
        text << "Length = " << arr.size() << '\n';
        for (std::size_t i = 0; i < arr.size(); ++i) {
            text << i << ":\t" << arr[i] << '\n';
        }
        return text.str();
    }

    /// The speed that covers the distance in `duration`; 0 if that is 0.
    static float CalcMultiplier(float current, float target, float duration);
    static float CalcMultiplier(Vec2 current, Vec2 target, float duration);
    /// `current` moved by at most `step`, never past `target`.
    static float MoveTowards(float current, float target, float step);

    /// Removes numeric character references such as "&#39;".
    static std::string UnencodeHtml(std::string str);

    /// A new data asset that lives in memory only.
    template <class T>
    static std::shared_ptr<T> CreateScriptableAsset(std::string_view /*path*/, bool /*askCreateAsset*/) {
        return std::make_shared<T>();
    }
};

}  // namespace zrq
