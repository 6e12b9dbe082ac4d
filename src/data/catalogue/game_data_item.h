#pragma once

#include <string>

namespace Engine {
class JsonReader;
}

namespace Quarn::Data::DataItem {

/// What every item of the catalogue has. Items are read-only once the documents are loaded, and stay where they are for
/// the whole run, so pointers to them may be kept.
class GameDataItem {
public:
    virtual ~GameDataItem() = default;

    const std::string& ID() const { return _id; }
    /// The version of the game that brought the item.
    int InVersion() const { return _inVersion; }
    /// Lists show items in this order.
    float SortPosition() const { return _sortPosition; }
    bool IsViewed() const { return _isViewed; }
    void SetIsViewed(bool isViewed) { _isViewed = isViewed; }

    /// The tags of the item's name, short description and long description.
    std::string LocalizationName() const { return _textPrefix + "_NAME_" + _id; }
    std::string LocalizationCodeAnnotation() const { return _textPrefix + "_SHORT_DESCR_" + _id; }
    std::string LocalizationCodeFullAnnotation() const { return _textPrefix + "_LONG_DESCR_" + _id; }

    /// -1, 0 or 1 by sort position. Null comes first.
    int CompareTo(const GameDataItem* other) const;

protected:
    explicit GameDataItem(std::string id, std::string textPrefix = "ITEM")
        : _id(std::move(id)), _textPrefix(std::move(textPrefix)) {}

    int _inVersion = 0;
    float _sortPosition = 0;

private:
    std::string _id;
    std::string _textPrefix;
    bool _isViewed = false;
};

/// An item that is an entry of one of the collections.
class GameAssetDataItem : public GameDataItem {
public:
    const std::string& BaseID() const { return ID(); }
    /// The level that the item has when the player gets it.
    int FirstLevel() const { return _firstLevel; }

protected:
    explicit GameAssetDataItem(const Engine::JsonReader& entry, std::string textPrefix = "ITEM");

    int _firstLevel = 0;
};

}  // namespace Quarn::Data::DataItem
