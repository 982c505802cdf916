/*
 * Turns JSON text into tree nodes by walking the parsed value, with ProcessObject and ProcessArray
 * calling each other for nested values. SetJsonData parses and starts the walk at the top level,
 * adding to what the tree already holds, so a caller showing a new text calls ClearTreeView first.
 * The masked names travel down the walk unchanged and are tested at each member.
 */
#include "Frajsonviewer.h"

#include <QHeaderView>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <nlohmann/json.hpp>

namespace {

// Keeps the members in the order of the text.
using Json = nlohmann::ordered_json;

QTreeWidgetItem* AddNode(QTreeWidget* tree, QTreeWidgetItem* parent, const QString& text)
{
    auto* node = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree);
    node->setText(0, text);
    return node;
}

// Strings show without quotes or escapes; other values as JSON writes them, such as 12, true or
// null.
QString LeafText(const Json& value)
{
    if (value.is_string())
        return QString::fromStdString(value.get<std::string>());
    return QString::fromStdString(value.dump());
}

void ProcessObject(QTreeWidget* tree, const Json& object, QTreeWidgetItem* parent, const QStringList& masked);

// Only object elements get a node and a number: under "x", [5, {"a":1}, {"b":2}] gives "x 1" and
// "x 2". An array of plain values shows just its name.
void ProcessArray(QTreeWidget* tree, const QString& name, const Json& array, QTreeWidgetItem* parent,
                  const QStringList& masked)
{
    int counter = 1;
    for (const Json& element : array) {
        if (!element.is_object())
            continue;
        QTreeWidgetItem* node = AddNode(tree, parent, QStringLiteral("%1 %2").arg(name).arg(counter));
        ProcessObject(tree, element, node, masked);
        ++counter;
    }
}

// For {"a":{"b":"t"},"c":[{"d":1}]} the nodes are "a" with "b: t" below it, and "c" with "c 1",
// which holds "d: 1".
void ProcessObject(QTreeWidget* tree, const Json& object, QTreeWidgetItem* parent, const QStringList& masked)
{
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QString name = QString::fromStdString(it.key());
        // Tested before the kind of value, so that a masked array or object is not walked into.
        if (masked.contains(name, Qt::CaseInsensitive))
            AddNode(tree, parent, QStringLiteral("%1: ***").arg(name));
        else if (it->is_array())
            ProcessArray(tree, name, *it, AddNode(tree, parent, name), masked);
        else if (it->is_object())
            ProcessObject(tree, *it, AddNode(tree, parent, name), masked);
        else
            AddNode(tree, parent, QStringLiteral("%1: %2").arg(name, LeafText(*it)));
    }
}

} // namespace

TJsonViewerFrame::TJsonViewerFrame(QWidget* parent) : QWidget(parent), FTVJson(new QTreeWidget(this))
{
    FTVJson->setObjectName(QStringLiteral("TVJson"));
    FTVJson->setHeaderHidden(true);
    FTVJson->setColumnCount(1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FTVJson);
}

TJsonViewerFrame::~TJsonViewerFrame() = default;

void TJsonViewerFrame::SetJsonData(const QString& json)
{
    if (json.isEmpty())
        return;
    // With exceptions turned off, a text that fails to parse gives a discarded value, which is not
    // an object and so stops at the next test.
    const Json value = Json::parse(json.toStdString(), nullptr, false);
    if (!value.is_object())
        return;
    ProcessObject(FTVJson, value, nullptr, FMaskedMembers);
    FTVJson->expandAll();
}

void TJsonViewerFrame::ClearTreeView()
{
    FTVJson->collapseAll();
    FTVJson->clear();
}
