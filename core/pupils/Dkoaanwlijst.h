#pragma once
// The model of an arts-school attendance list as the print screen composes
// it: grouping levels, sort levels, extra columns and a few switches, kept
// as name=value lines in the screen's settings.

#include "schoolcore_export.h"
#include "classes/Classes.h"

#include <QString>
#include <QStringList>

class TStringList;

enum TModelType { mtLeraar, mtKlas };

namespace Dkoaanwlijst {

// The choices the print screen offers in its drop-down lists.
SCHOOLCORE_EXPORT const QStringList& Groepering();
SCHOOLCORE_EXPORT const QStringList& Sortering();
// Parallel to Sortering: the column numbers of the list query ...
SCHOOLCORE_EXPORT const QStringList& SorteringOrderBy();
// ... and the field names, per sort kind.
SCHOOLCORE_EXPORT const QStringList& SorteringFieldNames();
SCHOOLCORE_EXPORT const QStringList& ExtraVeldLang();
SCHOOLCORE_EXPORT const QStringList& ExtraVeldKort();

} // namespace Dkoaanwlijst

class SCHOOLCORE_EXPORT TDKOAanwezigheidsLijstModel : public TComponent
{
public:
    static constexpr int MaxOnderbrekingen = 5;
    static constexpr int MaxSorteringen = 6;
    static constexpr int MaxExtraVelden = 5;

    explicit TDKOAanwezigheidsLijstModel(TComponent* owner = nullptr);
    ~TDKOAanwezigheidsLijstModel() override;

    int BladSprong() const { return FBladSprong; }
    void SetBladSprong(int value) { FBladSprong = value; }

    // Index 1 to 5 (groupings), 1 to 6 (sorts), 1 to 5 (extra columns); an
    // index outside raises Exception.
    QString GetO(int index) const;
    void SetO(int index, const QString& value);
    QString GetS(int index) const;
    void SetS(int index, const QString& value);
    QString GetE(int index) const;
    void SetE(int index, const QString& value);

    TModelType ModelType() const { return FModelType; }
    void SetModelType(TModelType value) { FModelType = value; }
    bool TussenTitel() const { return FTussenTitel; }
    void SetTussenTitel(bool value) { FTussenTitel = value; }
    bool NummeringDoorTussentitel() const { return FNummeringDoorTussentitel; }
    void SetNummeringDoorTussentitel(bool value) { FNummeringDoorTussentitel = value; }
    bool KolomnummeringAfdrukken() const { return FKolomnummeringAfdrukken; }
    void SetKolomnummeringAfdrukken(bool value) { FKolomnummeringAfdrukken = value; }
    bool LeerlingKlasNegeren() const { return FLeerlingKlasNegeren; }
    void SetLeerlingKlasNegeren(bool value) { FLeerlingKlasNegeren = value; }

    // The query columns, respectively field names, of a sort kind; empty for
    // a text that is no sort kind.
    QString GetSortFields(const QString& kind) const;
    QString GetSortFieldNames(const QString& kind) const;
    // "1" followed by the columns of every grouping and sort level set.
    QString GetOrderClause() const;

    void SaveToStrings(TStringList& list) const;
    void LoadFromStrings(const TStringList& list);

private:
    int FBladSprong = 0;
    QString FO[MaxOnderbrekingen];
    QString FS[MaxSorteringen];
    QString FE[MaxExtraVelden];
    TModelType FModelType = mtLeraar;
    bool FTussenTitel = false;
    bool FNummeringDoorTussentitel = false;
    bool FKolomnummeringAfdrukken = false;
    bool FLeerlingKlasNegeren = false;
};
