// The records written in content/configs/ (docs/configs.md has the notation), with the place of every part of them.
// A rule points at the record, field or list element that is at fault, and the problem names its file and line:
//
//     for (const auto& place : sources.Store().Get<ConfEnvironments>("@environment/game_environments").available)
//         sources.Check(!place.fogColor.starts_with('#'), place.fogColor, "a fog colour has no #");
#pragma once

#include "foundation/config/Configs.h"
#include "pack/RecordParser.h"

class ConfigSources {
public:
    // Reads them through Resources. Whatever cannot be read is a problem, and is left out of the store.
    ConfigSources();

    const Configs& Store() const { return _store; }

    // `part` is a reference into the store, never a copy. A field that was left out is where its record is.
    template <class T>
    std::string Where(const T& part) const {
        return PlaceOf(&part);
    }
    template <class T>
    void Refuse(const T& part, std::string_view message) {
        RefuseAt(Where(part), message);
    }
    // Gives `condition` back, for the checks that depend on it.
    template <class T>
    bool Check(bool condition, const T& part, std::string_view message) {
        if (!condition) Refuse(part, message);
        return condition;
    }
    // For what has no line, such as a record that is missing.
    void RefuseAt(std::string_view place, std::string_view message);

    // Each is "file:line: message".
    const std::vector<std::string>& Problems() const { return _problems; }

private:
    struct Source {
        std::string Alias;
        const Data* Yaml;
        const Data* DefaultType;  // what its file says, if it is one of several
    };

    void Attempt(const std::function<void()>& step);
    void ListRecords(const std::string& path, std::vector<Source>& sources) const;
    void ReserveId(const Source& source);
    void AddRecord(const Source& source);
    std::string PlaceOf(const void* part) const;

    RecordParser::Ids _ids;
    RecordParser::Places _places;
    Configs _store;
    std::vector<std::string> _problems;
};
