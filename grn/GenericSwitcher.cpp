#include "GenericSwitcher.h"
#include "GenericVariable.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <iostream>

GenericSwitcher::GenericSwitcher() : _scratch(nullptr) {}

GenericSwitcher::~GenericSwitcher()
{
    free(_scratch);
}

int GenericSwitcher::handle(const GenericVariable &variable)
{
    std::cout << "GS: " << variable << std::endl;
    return 1;
}

const char *GenericSwitcher::normalizedName(const GenericVariable &variable)
{
    const char *name = variable.name() ? variable.name() : "";
    free(_scratch);
    _scratch = (char *)malloc(strlen(name) + 1);
    char *out = _scratch;
    for (const char *p = name; *p; p++)
        if (!isspace((unsigned char)*p)) *out++ = *p;
    *out = '\0';
    return _scratch;
}
