#pragma once
// A pupil's structure schema: the picture of a modular programme's schema
// with one frame per module, green for modules passed or exempted from (or
// with a code in the programme), orange for modules followed and red for
// the others. The pupil-modules tab hands over its module and programme
// rows (SetCDSMod, SetCDSOpl); a schema the programme's module occurs in
// alone is chosen at once.

#include "widgets/Hotspots.h"
#include "widgets/Qumodbform.h"

#include <QList>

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

class TLeerlingStructuurschemaForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TLeerlingStructuurschemaForm)
public:
    static constexpr int clRed = 255;
    static constexpr int clOranje = 33023;
    static constexpr int clGroen = 65280;

    explicit TLeerlingStructuurschemaForm(QWidget* parent = nullptr);
    ~TLeerlingStructuurschemaForm() override;

    TQumoClientDataSet* CDSSchemas = nullptr;
    TQumoClientDataSet* CDSSchemaInfo = nullptr;
    TQumoClientDataSet* CDSElementen = nullptr;
    TQumoLookupEdit* EStructuurschema = nullptr;
    THotSpotEditor* Editor() const { return FEditor; }
    TLeerlingKaders& Kaders() { return FKaders; }

    // The pupil's module rows (LD_Geslaagd, LD_Vrijgesteld, LD_Volgt,
    // LD_Module_FK); read again each time the frames are built.
    void SetCDSMod(TDataSet* dataSet);
    // The programme rows: AT_CODE and MO_ID are copied; the current row's
    // MO_ID chooses the schemas.
    void SetCDSOpl(TDataSet* dataSet);
    void OpenOpleiding();
    void LoadKaders();

protected:
    void InitDataModule() override;

private:
    void OpenSchemas();
    void EStructuurschemaPropertiesChange();
    void DrawKader(QPainter& painter, THotSpotItem& item, const QRect& pixels);

    struct TOpl
    {
        QString AT_CODE;
        int MO_ID = -1;
    };
    TDataSet* FCDSMod = nullptr;
    QList<TOpl> FOpl;
    int FMO_ID = -1;
    TLeerlingKaders FKaders;
    THotSpotEditor* FEditor = nullptr;
    QScrollArea* FScroll = nullptr;
};
