#pragma once
// What a screen, a frame or a dialog owns of its data: client datasets on
// providers, on the connection of the screen it sits on, and the data
// sources that show them.
//
//     class TSelectKlasFrame : public QWidget
//     {
//         TScreenData FData{this};
//         ...
//     };
//     CDSKlassen = FData.CreateClientDataSet(S("DSPSelectKlas"));
//     DSKlassen = FData.CreateDataSource(CDSKlassen);
//
// Every screen (TQumoForm) has one of its own behind CreateClientDataSet.
//
// Teardown is the owner's: before anything of a screen goes, the screen's
// datasets are silenced (Silence): their events and those of their fields
// and sources are unhooked, a row being edited is cancelled, without a word
// to the screen, and the controls on it signal nothing more. The bases of
// the screens do it for themselves and for every frame and dialog on them,
// whatever is deleted first (the screen going, its parent going,
// deleteLater, the main window closing), so a screen, frame or dialog needs
// no destructor to order deletions or to clear events. Then the sources go
// before the datasets they show: the controls, grids and look-ups let go of
// them. A frame declares its TScreenData last, so it goes first.

#include "qumogui_export.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <memory>
#include <vector>

class QObject;
class QWidget;
class TCustomQumoConnection;
class TDataSet;
class TDataSource;
class TQumoClientDataSet;

class QUMOGUI_EXPORT TScreenData
{
public:
    // `owner`: the widget the data belongs to; its screen gives the connection.
    explicit TScreenData(QWidget* owner);
    TScreenData(const TScreenData&) = delete;
    TScreenData& operator=(const TScreenData&) = delete;
    ~TScreenData();

    // A client dataset on the provider, on the connection of the owner's
    // screen (the screen's own for a data screen). Name: its object name
    // (the provider's when empty).
    TQumoClientDataSet* CreateClientDataSet(const QString& providerName, const QString& name = QString());
    // A dataset of a kind of its own (a code table, a cached list), from now
    // on owned here and on the same connection.
    template <class T>
    T* AdoptClientDataSet(std::unique_ptr<T> dataSet)
    {
        T* adopted = dataSet.get();
        Adopt(std::unique_ptr<TQumoClientDataSet>(dataSet.release()));
        return adopted;
    }
    TDataSource* CreateDataSource(TDataSet* dataSet);
    // The datasets made or adopted, in order.
    QList<TQumoClientDataSet*> ClientDataSets() const;

    // The connection the datasets work on; nullptr: the owner's screen's.
    void SetConnection(const std::shared_ptr<TCustomQumoConnection>& connection);
    // The datasets take the connection of the owner's screen again (the
    // screen's connection changed).
    void FollowScreenConnection();

    // Unhooks the events of every dataset, its fields and the sources,
    // cancels a row being edited and stops the signals of the objects on the
    // owner; nothing reaches the owner any more. Running it again does
    // nothing.
    void Silence();
    bool Silenced() const { return FSilenced; }

    // Silences the data of the widget and of every widget on it (frames,
    // dialogs, embedded screens).
    static void SilenceAll(QWidget* widget);
    // Every TScreenData of the widget and the widgets on it.
    static QList<TScreenData*> AllOf(QWidget* widget);

private:
    void Adopt(std::unique_ptr<TQumoClientDataSet> dataSet);
    std::shared_ptr<TCustomQumoConnection> Connection() const;

    QWidget* FOwner;
    // A child of the owner that finds this data from the widget tree.
    QPointer<QObject> FMarker;
    std::shared_ptr<TCustomQumoConnection> FConnection;
    bool FOwnConnection = false;
    std::vector<std::unique_ptr<TQumoClientDataSet>> FDataSets;
    std::vector<std::unique_ptr<TDataSource>> FSources;
    bool FSilenced = false;
};

namespace Screendata {
// Unhooks every event of the dataset and its fields and cancels a row being
// edited, without a word to anyone (the framework's views still follow it).
QUMOGUI_EXPORT void SilenceDataSet(TDataSet& dataSet);
} // namespace Screendata
