#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <memory>
#include <string>

namespace engine {

/// Something loaded by path and shared through `std::shared_ptr`: a picture, a clip, a template, a table of settings.
/// A subclass with described fields that is listed in a `Registry` loads from a file that names it under `type`.
class Asset {
public:
    virtual ~Asset() = default;

    /// Where it was loaded from; empty for one made in code or written out in another file.
    const std::string& GetPath() const { return m_Path; }
    void SetPath(std::string path) { m_Path = std::move(path); }
    /// The last part of the path.
    std::string GetName() const { return m_Path.substr(m_Path.rfind('/') + 1); }

    /// Runs once the described fields are set. What it throws is reported with the file and line.
    virtual void OnLoaded() {}

private:
    std::string m_Path;

    BOOST_DESCRIBE_CLASS(Asset, (), (), (), ())
};

}  // namespace engine
