// The texts, checked while the game is built rather than when a window first opens.
#pragma once

#include <set>
#include <string>

class ConfigSources;

// Gives the terms that there are. A term that lacks a language, or that a template names in vain, is a problem.
std::set<std::string> CheckTerms(ConfigSources& sources);
