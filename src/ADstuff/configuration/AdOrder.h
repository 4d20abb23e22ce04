// A table that gives ads a place in named orders.
#pragma once

#include <string>
#include <vector>

namespace brontar {

struct AdOrderData {
    /// The group, and the position within it.
    int AdOrder = 0;
    std::string AdOrderName;
    int AdNumber = 0;
};

struct AdOrderList {
    std::vector<AdOrderData> ad_list;

    void add(int order, std::string name, int number) { ad_list.push_back({order, std::move(name), number}); }
};

struct AdOrderHandler {
    AdOrderList instance;

    void add(int order, std::string name, int number) { instance.add(order, std::move(name), number); }
    /// The first record's that matches, or "null".
    std::string nameAt(int order, int number) const {
        for (const AdOrderData& record : instance.ad_list)
            if (record.AdOrder == order && record.AdNumber == number) return record.AdOrderName;
        return "null";
    }
};

} // namespace brontar
