#include "XzavScanner.h"

#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <iostream>

XzavScanner::XzavScanner(const char *fileName)
    : XzavFlexLexer(nullptr, &std::cout), _fileName(fileName), _input(nullptr), _atEnd(false)
{
    struct stat info;
    bool usable = fileName != nullptr && stat(fileName, &info) == 0 &&
                  (S_ISREG(info.st_mode) || S_ISCHR(info.st_mode));
    if (usable) {
        _input = new std::ifstream(fileName, std::ios::in | std::ios::binary);
        usable = _input->is_open() && _input->good();
    }
    if (!usable) {
        std::cout.flush();
        fflush(stdout);
        std::cerr << "Error:: cannot open input file <" << (fileName ? fileName : "") << ">"
                  << std::endl;
        exit(-1);
    }
    switch_streams(_input, &std::cout);
}

XzavScanner::~XzavScanner()
{
    delete _input;
}
