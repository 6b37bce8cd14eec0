// The controls of the record and weapons panels that the main form's shared
// handlers are bound to, by name. The handlers are wired by these names when
// the form is built, so a screen only has to create its controls.
#pragma once

#include <array>
#include <string_view>

namespace vesk::names {

// Name edits: key press marks a change, key release stores the name.
inline constexpr std::array<std::string_view, 8> NameEdits = {
    "tDeviceName", "tClassName", "tShipName", "tAircraftName",
    "tGroupName",  "tPilotName", "tLeaderName", "tLocationName"};

// Field edits whose change event reaches DataChange.
inline constexpr std::array<std::string_view, 115> FieldEdits = {
    "d_Accuracy", "d_AntiArmor", "d_AntiSoft", "d_Armor", "d_Available", "d_BuildRate", "d_Ceiling", "d_Dud",
    "d_Effect", "d_LoadCost", "d_Pen", "d_Pool", "d_Range",
    "c_BeltArmor", "c_BitMap", "c_Capacity", "c_CruiseSpeed", "c_DeckArmor", "c_Durability", "c_Endurance",
    "c_FirstMonth", "c_FirstYear", "c_Fuel", "c_Manuever", "c_MaxSpeed", "c_TowerArmor", "c_Upgrade",
    "s_Damage", "s_Delay", "s_Fires", "s_Flooding", "s_Fuel", "s_Sunk", "s_expDay", "s_expNight", "s_tCaptain",
    "s_tLocation",
    "a_Armor", "a_Bitmap", "a_Build", "a_ClimbRate", "a_CruiseSpeed", "a_Durability", "a_Endurance", "a_Manuever",
    "a_MaxAltitude", "a_MaxLoad", "a_MaxSpeed", "a_Month", "a_Pool", "a_Year",
    "g_Altitude", "g_Damaged", "g_Delay", "g_Exp", "g_Morale", "g_Ready", "g_Search", "g_TargetText", "g_tAirType",
    "g_tHQ", "g_tLeader", "g_tLocation", "gMax", "gUpgrade",
    "p_Command", "p_Delay", "p_Experience", "p_Group",
    "o_Admin", "o_Aggression", "o_Air", "o_Delay", "o_Land", "o_Morale", "o_Naval", "o_Skill", "o_Value",
    "l_AVic", "l_Airfield", "l_AirfieldBuild", "l_Capacity", "l_Damage", "l_DayFuel", "l_DayOil", "l_DayResource",
    "l_DaySupply", "l_Delay", "l_Disabled", "l_Experience", "l_Fatigue", "l_Formation", "l_Forts", "l_Fuel",
    "l_JVic", "l_Morale", "l_Oil", "l_Port", "l_PortBuild", "l_Readiness", "l_Resource", "l_Supply", "l_Target",
    "l_UnitType", "l_dest", "l_destHexX", "l_destHexY", "l_homeBase", "l_load", "l_pDamage", "l_rDamage",
    "l_sDamage", "l_tHQ", "l_tLeader", "l_travel"};

// Edits stored on key release (DataChanged) rather than on change.
inline constexpr std::array<std::string_view, 3> KeyUpEdits = {"l_LocX", "l_LocY", "l_tBase"};

// Weapon-slot edits (DeviceChange) and drop-downs (SelectWeaponsData), ten
// rows of each family.
inline constexpr std::array<std::string_view, 6> SlotEditFamilies = {"w_DN", "w_NW", "w_D", "w_Ammo", "w_Armor",
                                                                    "w_Turrets"};
inline constexpr std::array<std::string_view, 2> SlotListFamilies = {"w_DC", "w_Facing"};
inline constexpr int SlotRows = 10;

// The record panels' field drop-down lists (SelectCharacterData).
inline constexpr std::array<std::string_view, 34> FieldLists = {
    "d_Type",      "d_Upgrade",   "c_Type",    "s_cNat",      "a_Type",       "a_Upgrade",   "g_Type",
    "g_cNation",   "g_Mission",   "g_Secondary", "g_Kamikaze", "g_Night_Day", "p_Rank",      "o_rank",
    "o_Nation",    "o_Type",      "l_cNat",    "l_stance",    "l_retirement", "l_reaction",  "l_Suffix",
    "s_Type",      "s_cLocation", "s_cCaptain", "g_cAirType", "g_cLeader",    "g_cHQ",       "g_cLocation",
    "g_Target",    "p_GroupCombo", "l_Type",   "l_cLeader",   "l_cHQ",        "l_cbase"};

// Radio buttons whose entry marks a change and whose click reaches DataChange.
inline constexpr std::array<std::string_view, 4> LocationRadios = {"s_Base", "s_TF", "g_Base", "g_Ship"};

}  // namespace vesk::names
