#pragma once

#include <QList>

#include <optional>

namespace Vontarel::Models {

/// A node of a tree kept by parent id, as the server's tree-shaped records are. No record derives from it: the
/// system-group tree is read by its own fields.
template <typename T>
class ITreeNode
{
public:
    virtual ~ITreeNode() = default;

    virtual int Id() const = 0;
    virtual void SetId(int id) = 0;
    virtual std::optional<int> ParentId() const = 0;
    virtual void SetParentId(std::optional<int> parentId) = 0;
    virtual QList<T> Children() const = 0;
    virtual void SetChildren(QList<T> children) = 0;
};

} // namespace Vontarel::Models
