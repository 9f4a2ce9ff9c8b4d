/*
 * Opens a module on first use and hands its table of functions to callers. loadModule answers
 * either the table or the reason there is none. phoneNumbers keeps that answer for the run and
 * throws a kept reason as PhoneNumbersMissing.
 */
#include "phone_numbers.h"

#include "program_module.h"

namespace keyspell {

namespace {

const char ModuleName[] = "libkeyspell-phonenumbers.so";
const char EntryName[] = "keyspell_phone_numbers_interface";

struct LoadedModule {
    const PhoneNumbersInterface *interface = nullptr;
    std::string error; // when there is none
};

LoadedModule failed(const std::string &why) { return {nullptr, why}; }

LoadedModule loadModule()
{
    const ProgramModule module = openProgramModule(ModuleName, EntryName);
    if (!module.entry)
        return failed(module.error);
    using Entry = const PhoneNumbersInterface *(*)();
    const PhoneNumbersInterface *interface = reinterpret_cast<Entry>(module.entry)();
    if (!interface)
        return failed(std::string(ModuleName) + " is not this program's module: it answers nothing");
    // Checked before a function pointer is used, since another build may lay out the struct
    // differently.
    if (interface->version != PhoneNumbersInterfaceVersion)
        return failed(std::string(ModuleName) + " is of another build of the program (version " +
                      std::to_string(interface->version) + ", not " + std::to_string(PhoneNumbersInterfaceVersion) +
                      ")");
    return {interface, {}};
}

} // namespace

const PhoneNumbersInterface &phoneNumbers()
{
    // Initialised once, even when threads race; a failure is kept as text because a throwing
    // initialiser would run again.
    static const LoadedModule module = loadModule();
    if (!module.interface)
        throw PhoneNumbersMissing(module.error);
    return *module.interface;
}

} // namespace keyspell
