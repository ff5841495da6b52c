#include "XzavParser.h"

#include <limits.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <iostream>
#include <string>

#include "BaseException.h"
#include "ClkAbsTime.h"
#include "XzavBisonParser.hh"
#include "XzavDemoParam.h"
#include "XzavParams.h"
#include "XzavScanner.h"

XzavParser::XzavParser(const char *fileName)
    : _scanner(new XzavScanner(fileName)), _params(nullptr), _demoParam(nullptr),
      _estimIterDefault(1)
{}

XzavParser::~XzavParser()
{
    delete _scanner;
}

int XzavParser::parse(XzavParams *params_, XzavDemoParam *demoParam_)
{
    if (_params != nullptr || _demoParam != nullptr) {
        std::cout.flush();
        std::cerr << "\nError:: cannot parsing <" << _scanner->fileName() << "> twice" << std::endl;
        exit(-1);
    }
    BASE_ASSERT(params_ != __null);
    BASE_ASSERT(demoParam_ != __null);
    _params = params_;
    _demoParam = demoParam_;

    std::cout << "Parsing xzav init file <" << _scanner->fileName() << ">" << std::endl;
    int result = yyparse();
    if (result == 0)
        std::cout << "\nFinished parsing xzav init file <" << _scanner->fileName() << ">"
                  << std::endl;
    return result;
}

void XzavParser::yyerror(const char *message)
{
    const char *text = message ? message : "";
    if (strcmp(text, "syntax error") == 0)
        text = "parse error";
    else if (strcmp(text, "memory exhausted") == 0)
        text = "parser stack overflow";
    std::cout.flush();
    std::cerr << text << " (" << _scanner->fileName() << ":" << _scanner->lineno() << ")"
              << " token: " << _scanner->tokenText() << std::endl;
    exit(-1);
}

int XzavParser::yylex(XzavTokenValue *value)
{
    int token = _scanner->yylex();
    value->number = 0;
    value->text = -1;
    if (token == XZAV_INT) {
        value->number = strtol(_scanner->YYText(), nullptr, 0);
    } else if (token == XZAV_NAME || token == XZAV_TIME) {
        _texts.emplace_back(_scanner->YYText());
        value->text = static_cast<int>(_texts.size() - 1);
    }
    return token;
}

void XzavParser::networkKeyword()
{
    std::cout << "Parsing network filename..." << std::endl;
}

void XzavParser::networkFile(int text)
{
    _params->setNetworkFile(_texts[static_cast<size_t>(text)].c_str());
}

void XzavParser::state3dKeyword()
{
    std::cout << "Parsing state3d entries..." << std::endl;
    _params->curveNumbersClear();
    _params->state3dEntriesClear();
}

void XzavParser::state3dEntry(long curve, int text)
{
    std::cout << curve << " ";
    _params->curveNumbersAppend(static_cast<int>(curve));
    _params->state3dEntriesAppend(_texts[static_cast<size_t>(text)].c_str());
}

void XzavParser::state3dEnd()
{
    std::cout << std::endl;
}

void XzavParser::parametersKeyword()
{
    std::cout << "Parsing parameters..." << std::endl;
}

void XzavParser::startTime(int text)
{
    const std::string &time = _texts[static_cast<size_t>(text)];
    std::cout << time << " " << std::flush;
    _demoParam->start().set(BaseString(time.c_str()), 1);
}

bool XzavParser::accept(const char *keyword, long value, long minimum, long current)
{
    if (value >= minimum && value <= INT32_MAX) return true;
    std::cout.flush();
    std::string message = std::string(keyword) + " (" + std::to_string(value) +
                          ") is out of range [" + std::to_string(minimum) + "," +
                          std::to_string(INT32_MAX) + "].\nDefault value (" +
                          std::to_string(current) + ") used.";
    baseWarning("XzavParser", __LINE__, message.c_str());
    return false;
}

void XzavParser::parameter(Parameter which, long value)
{
    std::cout << value << " " << std::flush;
    XzavDemoParam *dp = _demoParam;
    // Lengths must not wrap as unsigned seconds; the demo divides by the prediction iterations
    // and the prediction execution time, and by the estimation iterations whenever the
    // estimation phase lasts at least one second.
    switch (which) {
    case Predict:
        if (accept("[predict]", value, 0, dp->predict())) dp->setPredict(value);
        break;
    case PredictIter:
        if (accept("[predictIter]", value, 1, dp->predictIter())) dp->setPredictIter(value);
        break;
    case PredictExec:
        if (accept("[predictExec]", value, 1, dp->predictExec())) dp->setPredictExec(value);
        break;
    case Estim:
        if (accept("[estim]", value, 0, dp->estim())) dp->setEstim(value);
        break;
    case Estim1:
        if (accept("[estim1]", value, 0, dp->estim1())) dp->setEstim1(value);
        break;
    case EstimIter:
        _estimIterDefault = dp->estimIter();
        if (accept("[estimIter]", value, 0, dp->estimIter())) dp->setEstimIter(value);
        break;
    case EstimExec:
        if (accept("[estimExec]", value, 0, dp->estimExec())) dp->setEstimExec(value);
        if (dp->estimExec() >= 1 && dp->estimIter() < 1) {
            std::string message = "[estimIter] (" + std::to_string(dp->estimIter()) +
                                  ") is out of range [1," + std::to_string(INT32_MAX) +
                                  "] with [estimExec] (" + std::to_string(dp->estimExec()) +
                                  ").\nDefault value (" + std::to_string(_estimIterDefault) +
                                  ") used.";
            baseWarning("XzavParser", __LINE__, message.c_str());
            dp->setEstimIter(_estimIterDefault);
        }
        break;
    }
}
