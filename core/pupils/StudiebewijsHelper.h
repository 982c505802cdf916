#pragma once
// One line of text for the certificate screens: the basic options (or the
// packages with basic options) a certificate restricts further study to,
// each as "description (cluster)", separated by commas.

#include "schoolcore_export.h"

#include <QString>

class TDataSet;

class SCHOOLCORE_EXPORT TGetuigschriftHelper
{
public:
    TGetuigschriftHelper() = delete;

    static QString GetBasisOptiesTekst(TDataSet* aGetuigschriftSpecificatieDataSet, TDataSet* aBasisOptieDataSet);
    static QString GetPakketBijBasisOptiesTekst(TDataSet* aGetuigschriftSpecificatieDataSet,
                                                TDataSet* aPakketBijBasisOptieDataSet);
};
