// The message of the exception that `call` throws, or "no failure".
#pragma once

#include <exception>
#include <string>

template <class Call>
std::string FailureOf(Call call) {
    try {
        call();
        return "no failure";
    } catch (const std::exception& error) {
        return error.what();
    }
}
