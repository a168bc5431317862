#pragma once

#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"

/// A bonus on one attribute.
struct AttributeItem {
    template <class Fields>
    void Describe(Fields& fields) {
        fields.Optional("type", type);
        fields.Optional("num", num);
    }

    std::string type;
    int num = 0;  ///< Percent.
};

/// The bonuses of one soldier type.
struct SoldierAttributeInfo {
    template <class Fields>
    void Describe(Fields& fields) {
        fields.Optional("type", type);
        fields.Optional("name", name);
        fields.Optional("list", list);
    }

    std::string type;
    std::string name;
    std::vector<AttributeItem> list;
};

/// By soldier type.
using SoldierAttributeMap = engine::OrderedMap<std::string, SoldierAttributeInfo>;
