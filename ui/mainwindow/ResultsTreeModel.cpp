/*
 * Exposes a sorted TResultList as a two-level Qt tree without copying its lines. A node's internal
 * id tells its level: 0 for a group, g + 1 for a part node of group g. A part node's row, added to
 * its group's first line, gives its line in the list. Build groups runs of equal rated voltage in
 * one pass. Build and Clear both reset the model so views drop their old indexes. The list is held
 * by pointer and must outlive the nodes.
 */
#include "ui/mainwindow/ResultsTreeModel.h"

#include "ui/desktop/LocaleTexts.h"

#include <algorithm>

namespace dorvanta {
namespace {

// The internal id of a group node; a part node's is its group's row + 1.
constexpr quintptr kGroupId = 0;

} // namespace

TResultsTreeModel::TResultsTreeModel(QObject* parent) : QAbstractItemModel(parent) {
}

void TResultsTreeModel::Build(const TResultList& list) {
    beginResetModel();
    // Only the address is kept; the lines are read from the list on demand.
    Lines = &list;
    Groups.clear();
    // The Groups.empty() test makes the first line open a group whatever this starting value is.
    Real voltage = -1;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Real v = list[i].RatedVoltage();
        if (Groups.empty() || v != voltage) {
            voltage = v;
            // Count starts at 0 and the line below counts the opening line too.
            Groups.push_back({FormatNumber(v) + QStringLiteral(" V"), VoltageImageIndex(v), i, 0});
        }
        ++Groups.back().Count;
    }
    endResetModel();
}

void TResultsTreeModel::Clear() {
    beginResetModel();
    Lines = nullptr;
    Groups.clear();
    endResetModel();
}

bool TResultsTreeModel::IsPartNode(const QModelIndex& node) {
    // Looks at the id only; Line and LineIndexOf also check that the index belongs to this model.
    return node.isValid() && node.internalId() != kGroupId;
}

std::size_t TResultsTreeModel::LineIndex(const QModelIndex& partNode) const {
    return Groups[partNode.internalId() - 1].First + static_cast<std::size_t>(partNode.row());
}

const TResultLine* TResultsTreeModel::Line(const QModelIndex& node) const {
    // An index of another model has ids that mean nothing here.
    if (!IsPartNode(node) || node.model() != this) {
        return nullptr;
    }
    return &(*Lines)[LineIndex(node)];
}

std::optional<std::size_t> TResultsTreeModel::LineIndexOf(const QModelIndex& node) const {
    if (!IsPartNode(node) || node.model() != this) {
        return std::nullopt;
    }
    return LineIndex(node);
}

QModelIndex TResultsTreeModel::LineNode(std::size_t line) const {
    // Lines is null after Clear, and then no node exists.
    if (Lines == nullptr || line >= Lines->size()) {
        return {};
    }
    // The groups stand in line order: the last that starts at or before it.
    const auto after = std::upper_bound(Groups.begin(), Groups.end(), line,
                                        [](std::size_t l, const TGroup& g) { return l < g.First; });
    const auto group = static_cast<std::size_t>(after - Groups.begin()) - 1;
    return createIndex(static_cast<int>(line - Groups[group].First), 0,
                       static_cast<quintptr>(group) + 1);
}

QModelIndex TResultsTreeModel::index(int row, int column, const QModelIndex& parent) const {
    // hasIndex rejects rows past rowCount, so a part node gets no children here.
    if (!hasIndex(row, column, parent)) {
        return {};
    }
    if (!parent.isValid()) {
        return createIndex(row, column, kGroupId);
    }
    // A part node's id is its group's row plus one.
    return createIndex(row, column, static_cast<quintptr>(parent.row()) + 1);
}

QModelIndex TResultsTreeModel::parent(const QModelIndex& child) const {
    if (!IsPartNode(child)) {
        return {};
    }
    // A part node's parent is the group at row id - 1.
    return createIndex(static_cast<int>(child.internalId() - 1), 0, kGroupId);
}

int TResultsTreeModel::rowCount(const QModelIndex& parent) const {
    if (!parent.isValid()) {
        return static_cast<int>(Groups.size());
    }
    // Part nodes and columns other than 0 have no children.
    if (IsPartNode(parent) || parent.column() != 0) {
        return 0;
    }
    return static_cast<int>(Groups[static_cast<std::size_t>(parent.row())].Count);
}

int TResultsTreeModel::columnCount(const QModelIndex& /*parent*/) const {
    return 1;
}

bool TResultsTreeModel::hasChildren(const QModelIndex& parent) const {
    // Every group opens with a line, so each group shows an expander.
    return rowCount(parent) > 0;
}

QVariant TResultsTreeModel::data(const QModelIndex& node, int role) const {
    if (!node.isValid()) {
        return {};
    }
    const bool part = IsPartNode(node);
    // A part node finds its group through its id, and a group node through its row.
    const TGroup& group =
        Groups[part ? node.internalId() - 1 : static_cast<std::size_t>(node.row())];
    // Part nodes show their group's voltage image; groups show the group image.
    const int image = part ? group.Image : kGroupImageIndex;
    const int selectedImage = part ? kSelectedImageIndex : kGroupImageIndex;
    switch (role) {
    case Qt::DisplayRole:
        return part ? ToQString((*Lines)[LineIndex(node)].PartNumber()) : group.Text;
    case Qt::ToolTipRole:
        // The whole part number, even where the column is too narrow for it.
        return part ? ToQString((*Lines)[LineIndex(node)].PartNumber()) : QVariant();
    case Qt::DecorationRole:
        return Images.Icon(image, selectedImage);
    // The raw image indexes, besides the icon, for whoever draws from the image list.
    case ImageIndexRole:
        return image;
    case SelectedImageIndexRole:
        return selectedImage;
    default:
        return {};
    }
}

Qt::ItemFlags TResultsTreeModel::flags(const QModelIndex& node) const {
    if (!node.isValid()) {
        return Qt::NoItemFlags;
    }
    // Read-only: no editing of node texts.
    const Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // ItemNeverHasChildren lets the view skip asking part nodes for children.
    return IsPartNode(node) ? flags | Qt::ItemNeverHasChildren : flags;
}

} // namespace dorvanta
