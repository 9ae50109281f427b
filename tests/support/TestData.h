// The committed fixtures under tests/data, found through ZIVRA_TEST_DATA, which CTest sets for
// every test and scripts/test for the whole-binary runs.
#pragma once

#include <QString>
#include <QtGlobal>

#include <cctype>
#include <string>

inline QString TestDataPath(const QString& relative)
{
    return qEnvironmentVariable("ZIVRA_TEST_DATA") + "/" + relative;
}

// A fixture's file name as a test name, for tables of fixtures: "writer-calc.ods" gives
// "writer_calc_ods".
inline std::string TestNameOfFile(std::string file)
{
    for (char& c : file)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return file;
}
