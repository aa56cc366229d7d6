/*
 * Shapes the JSON of the price list and of purchases from it; the fields of each type are matched
 * by the names given to JSON_FIELDS.
 */
#pragma once

#include "state/market/market_manager.h"

struct MarketManager::DataResponse {
    std::vector<Store> stores;
    std::vector<Good> goods;
    JSON_FIELDS(DataResponse, stores, goods)
};

struct MarketManager::PurchaseRequest {
    std::string itemName;
    JSON_FIELDS(PurchaseRequest, itemName)
};

struct MarketManager::ExternalPurchaseRequest {
    std::string itemName;
    std::string receipt;
    std::string platform = std::string(Platform);
    JSON_FIELDS(ExternalPurchaseRequest, itemName, receipt, platform)
};

struct MarketManager::VerifyReceiptRequest {
    std::string platform = std::string(Platform);
    std::string itemName;
    std::string receipt;
    int buildingId = 0;
    /* The platform comes first here, so positional initialisation has to give it before the item,
       unlike in ExternalPurchaseRequest. */
    JSON_FIELDS(VerifyReceiptRequest, platform, itemName, receipt, buildingId)
};

struct MarketManager::VerifyReceiptResponse {
    bool verified = false;
    JSON_FIELDS(VerifyReceiptResponse, verified)
};
