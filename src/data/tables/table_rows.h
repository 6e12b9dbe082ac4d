#pragma once

#include <string>
#include <vector>

/// The rows of the design tables. A field has the name of its column. A link column holds the `Name` of a row of
/// another table, and its `...Row()` accessor finds that row: null for a blank column, an error for an unknown name.
namespace Corvane::Excel2Json::Export {

enum class EnumCurrencyType {
    Coin,
    Crystals,
    Keycard,
    TokenNormal,
    TokenSand,
    TokenSnow,
    HalloweenCandy,
    XmasBell,
    Star
};
enum class EnumDailyRewardType { coin = 1, keycard, crystal, card };
enum class EnumExchangeType { Coin = 1, Keycard };
enum class EnumIapType { Crystals = 1, Pack, StarPass, FirstPack, NewPeoplePack, ProtoPack };
enum class EnumRarityType { Common, Rare, Epic, Legendary };
enum class EnumTaskType { EnterGame, CompleteMission, FullHealth, TimeMission };

/// Any row.
struct ITableValue {
    virtual ~ITableValue() = default;
};

/// A row with the keys "id" and "name".
struct NamedRow : ITableValue {
    int Id = 0;
    std::string Name;
};

/// A row of a table that lists the members of an enumeration.
template <class E>
struct EnumRow : NamedRow {
    std::string EnumName;

    E Enum() const { return static_cast<E>(Id); }
};

using TableCurrencyType = EnumRow<EnumCurrencyType>;
using TableDailyRewardType = EnumRow<EnumDailyRewardType>;
using TableExchangeType = EnumRow<EnumExchangeType>;
using TableIapType = EnumRow<EnumIapType>;
using TableRarityType = EnumRow<EnumRarityType>;
using TableTaskType = EnumRow<EnumTaskType>;

/// `Count` coins or keycards for `Cost` crystals.
struct TableExchangeProduct : NamedRow {
    std::string ExchangeType;
    int Cost = 0;
    std::string Header;
    int Count = 0;
    std::string Icon;
    /// Which of the shop's highlight effects the item wears.
    int Effect = 0;

    const TableExchangeType* ExchangeTypeRow() const;
};

/// An offer that is earned by watching adverts. What the arguments hold depends on the offer:
///
/// | offer           | Arg                 | Arg2     | Arg3     | Arg4  |
/// |-----------------|---------------------|----------|----------|-------|
/// | crystals        | crystals            | icon     | effect   |       |
/// | star pass       | crystals            | coins    |          |       |
/// | first pack      | crystals            | keycards | coins    |       |
/// | new-player pack | a part              | crystals | keycards | coins |
/// | proto pack      | parts, joined by \| | coins    | crystals |       |
struct TableIapProduct : NamedRow {
    std::string IapType;
    std::string Arg;
    std::string Arg2;
    std::string Arg3;
    std::string Arg4;
    /// The corner label of the shop item; empty hides it.
    std::string Lab;
    /// The key of `GameConfig::AdCounts`.
    std::string ProductId;
    int Price = 0;
    int FakePrice = 0;
    std::string ProductName;
    std::string ProductDesc;

    const TableIapType* IapTypeRow() const;
};

struct TableItemSkins {
    std::vector<std::string> Names;
};

/// One gift for agenda medals.
struct TableAdgendaRewardItem : NamedRow {
    int Coins = 0;
    int Keycards = 0;
    int Crystals = 0;
    TableItemSkins Skins;
};

/// The six gifts of one agenda period.
struct TableAdgendaReward : NamedRow {
    std::string Medals50;
    std::string Medals100;
    std::string Medals150;
    std::string Medals200;
    std::string Medals250;
    std::string Medals300;

    const TableAdgendaRewardItem* Medals50Row() const;
    const TableAdgendaRewardItem* Medals100Row() const;
    const TableAdgendaRewardItem* Medals150Row() const;
    const TableAdgendaRewardItem* Medals200Row() const;
    const TableAdgendaRewardItem* Medals250Row() const;
    const TableAdgendaRewardItem* Medals300Row() const;
    /// All six, from 50 medals to 300.
    std::vector<const TableAdgendaRewardItem*> GiftRows() const;
};

/// Currency for one advert, `Max` times a day.
struct TableAdConfig : NamedRow {
    /// Lower comes first.
    int Priority = 0;
    int Coins = 0;
    int Crystals = 0;
    int Keycards = 0;
    /// The offer opens only after `ProgressNeed` adverts of any offer.
    bool ProgressAd = false;
    int ProgressNeed = 0;
    int Max = 0;
};

/// `BoxCount` boxes of part cards at `Cost` keycards each.
struct TablePartPack : NamedRow {
    /// The shop shows the pack once this location is unlocked.
    std::string Location;
    int ChestType = 0;
    int Rarity = 0;
    std::string DisplayName;
    /// The name of the shop item's look.
    std::string Binding;
    int Cost = 0;
    int BoxCount = 0;
    /// The odds of a part that the player has, against a new one.
    float Weightopenedparts = 0;
    float Weightclosedparts = 0;
    /// The odds of one of `Parts`, against any part of the planets reached.
    float Weightcontainsparts = 0;
    float Weightotherparts = 0;
    std::vector<std::string> Parts;
};

/// One weekly task.
struct TableAgenda : NamedRow {
    std::string TaskType;
    std::string Location;
    int SortNum = 0;
    std::string MissionId;
    /// The limit of a timed task, in seconds.
    int Timer = 0;
    int Medals = 0;
    int Coins = 0;
    int Keycard = 0;
    int Crystals = 0;

    const TableTaskType* TaskTypeRow() const;
};

/// The goods of a daily sale: `Arg1` of a currency, or `Arg2` cards of the rarity named by `Arg1`.
struct TableDailySaleItem : NamedRow {
    std::string ReawrdType;
    std::string Arg1;
    std::string Arg2;

    const TableDailyRewardType* ReawrdTypeRow() const;
};

/// The price of a daily sale: `ResCostCount` for currency, or a price for each card by its rarity.
struct TableDailyCost : NamedRow {
    std::string ResCostType;
    int ResCostCount = 0;
    std::string CommonCostType;
    int CommonPrice = 0;
    std::string RareCostType;
    int RarePrice = 0;
    std::string EpicCostType;
    int EpicPrice = 0;

    const TableCurrencyType* ResCostTypeRow() const;
    const TableCurrencyType* CommonCostTypeRow() const;
    const TableCurrencyType* RareCostTypeRow() const;
    const TableCurrencyType* EpicCostTypeRow() const;
};

/// One offer of a group. Each day sells one group.
struct TableDailySales : NamedRow {
    int GroupId = 0;
    std::string SaleItem;
    std::string Cost;

    const TableDailySaleItem* SaleItemRow() const;
    const TableDailyCost* CostRow() const;
};

struct TableItemGiftItem {
    std::string ItemType;
    std::string ItemName;
    int Count = 0;
};

/// A gift code, with the key "code".
struct TableGiftList : ITableValue {
    std::string Code;
    std::vector<TableItemGiftItem> GiftItem;
};

/// Where the web-audio player finds a sound. Its only key is "id".
struct TableSound : ITableValue {
    int Id = 0;
    std::string EnumName;
    std::string Folder;
    std::string Clip;
    /// Which variant of the sound this is; -1 when there is only one.
    int Index = 0;
    bool Preload = false;
};

}  // namespace Corvane::Excel2Json::Export
