/*
 * Gathers the terms of all text files, then walks the UI files for names of terms that do not
 * exist. The first pass must finish before the second, which looks names up in the full set.
 * Problems are added to the sources and do not stop the walk.
 */
#include "pack/Terms.h"

#include "engine/resources/Resources.h"
#include "pack/ConfigSources.h"

namespace {
void CheckNamedTerms(const Data& data, const std::set<std::string>& terms, ConfigSources& sources) {
    const bool namesTerm = data.Key() == "term" || data.Key() == "title" || data.Key().ends_with("Term");
    // Under these keys, a value that starts with a capital is the path of a child.
    if (namesTerm && data.IsScalar() && !data.Text().empty() && std::islower(data.Text().front()) &&
        !terms.contains(data.Text()))
        sources.RefuseAt(data.Where(), fmt::format("there is no term \"{}\"", data.Text()));
    if (data.IsMap() || data.IsList())
        for (const Data& child : data.IsMap() ? data.Entries() : data.Items()) CheckNamedTerms(child, terms, sources);
}
}  // namespace

std::set<std::string> CheckTerms(ConfigSources& sources) {
    std::set<std::string> terms;
    for (const std::string& file : Resources::List("texts", ".yaml")) {
        for (const Data& term : Resources::LoadData(file).Entries()) {
            // A term that lacks a language still counts as existing, so templates that name it
            // raise no second problem.
            terms.insert(term.Key());
            for (const Data& language : Resources::LoadData("languages").Entries())
                if (!term.Find(language.Key()))
                    sources.RefuseAt(term.Where(), fmt::format("\"{}\" has no \"{}\"", term.Key(), language.Key()));
        }
    }
    for (const std::string& file : Resources::List("UI", ".yaml"))
        CheckNamedTerms(Resources::LoadData(file), terms, sources);
    return terms;
}
