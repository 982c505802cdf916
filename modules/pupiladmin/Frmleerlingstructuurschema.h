#pragma once
// Structure schemas with coloured frames: the picture of a training's
// schema with one frame per element (module or training), red until the
// screen colours it. TStructuurschemaKaderForm is the base of the pupil's
// and the adult-education participant's schema tabs: it lists the schemas
// of an element, chooses the only one at once, shows the chosen picture and
// rebuilds the frames, then lets the screen colour them (KleurKaders).
// TLeerlingStructuurschemaForm, a pupil's: green for modules passed or
// exempted from (or with a code in the programme), orange for modules
// followed. The pupil-modules tab hands over its module and programme rows
// (SetCDSMod, SetCDSOpl).

#include "widgets/Hotspots.h"
#include "widgets/Qumodbform.h"

#include <QList>

#include <functional>

class QScrollArea;
class TQumoClientDataSet;
class TQumoLookupEdit;

class TLeerlingKader : public THotSpotItem
{
public:
    int FID = -1;
    QString FCaption;
    int FLDID = -1;
    // In the platform's blue-green-red order (255 red).
    int FColor = 255;
    int FMOID = -1;
    // Position and size in pixels of the picture.
    void Update(int left, int top, int width, int height);
};

class TLeerlingKaders : public THotSpots
{
public:
    TLeerlingKader* AddKader(int left, int top, int width, int height, int id, const QString& caption, int moduleId);
    TLeerlingKader* GetKader(int index) const;
};

class TStructuurschemaKaderForm : public TQumoDBForm
{
public:
    // In the platform's blue-green-red order.
    static constexpr int clRed = 255;
    static constexpr int clOranje = 33023;
    static constexpr int clGroen = 65280;
    static constexpr int clAqua = 0xFFFF00;

    ~TStructuurschemaKaderForm() override;

    TQumoClientDataSet* CDSSchemas = nullptr;
    TQumoClientDataSet* CDSSchemaInfo = nullptr;
    TQumoClientDataSet* CDSElementen = nullptr;
    TQumoLookupEdit* EStructuurschema = nullptr;
    THotSpotEditor* Editor() const { return FEditor; }
    TLeerlingKaders& Kaders() { return FKaders; }

    void OpenOpleiding();
    // One red frame per element, then the screen's colours.
    void LoadKaders();

protected:
    explicit TStructuurschemaKaderForm(QWidget* parent);
    void InitDataModule() override;

    // The schemas in which the element (a module or training id) occurs;
    // -1 lists none.
    void OpenSchemas(int element);
    int Element() const { return FElement; }
    void SetElement(int element) { FElement = element; }
    // Colours the frames just built.
    virtual void KleurKaders() = 0;

    // A training row: its certificate code and id.
    struct TOpleidingRij
    {
        QString Code;
        int ID = -1;
    };
    // Copies the code and id of every training row and lists the schemas of
    // the current row's training; without an open list none are listed.
    void LeesOpleidingen(TDataSet* dataSet, const char* codeVeld, const char* idVeld);
    const QList<TOpleidingRij>& Opleidingen() const { return FOpleidingen; }
    // Runs `doe` on every row; the position is kept, the controls stay still.
    static void ElkeRij(TDataSet& dataSet, const std::function<void(TDataSet&)>& doe);
    // The last frame of the module or training takes the colour.
    void KleurKader(int element, int color);

private:
    void EStructuurschemaPropertiesChange();
    void DrawKader(QPainter& painter, THotSpotItem& item, const QRect& pixels);

    int FElement = -1;
    QList<TOpleidingRij> FOpleidingen;
    TLeerlingKaders FKaders;
    THotSpotEditor* FEditor = nullptr;
    QScrollArea* FScroll = nullptr;
};

class TLeerlingStructuurschemaForm : public TStructuurschemaKaderForm
{
    QUMO_FORM_CLASS(TLeerlingStructuurschemaForm)
public:
    explicit TLeerlingStructuurschemaForm(QWidget* parent = nullptr);
    ~TLeerlingStructuurschemaForm() override;

    // The pupil's module rows (LD_Geslaagd, LD_Vrijgesteld, LD_Volgt,
    // LD_Module_FK); read again each time the frames are built.
    void SetCDSMod(TDataSet* dataSet);
    // The programme rows: AT_CODE and MO_ID are copied; the current row's
    // MO_ID chooses the schemas.
    void SetCDSOpl(TDataSet* dataSet);

protected:
    void KleurKaders() override;

private:
    TDataSet* FCDSMod = nullptr;
};
