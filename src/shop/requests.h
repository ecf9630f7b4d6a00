/*
 * Holds the bodies that confirm a purchase to the server, in three forms for three ways of paying.
 * Each record's `Fields` hands a visitor the JSON key together with its member, so the quoted
 * names are what travels: a member may be renamed freely, a key may not.
 */
#pragma once

#include <string>

// The bodies of the shop's calls.

namespace zedivi::shop {

struct ConfirmPurchaseAndroid {
  std::string userToken;
  std::string jsonData;
  std::string token;
  /// Invariant decimal text.
  std::string paidAmount;
  std::string currency;
  int platform = 0;

  // The visitor's call must return something callable again, since the pairs are chained.
  void Fields(auto& field) {
    field("userToken", userToken)("jsonData", jsonData)("token", token)("paidAmount", paidAmount);
    field("currency", currency)("platform", platform);
  }
};

struct ConfirmPurchaseiOS {
  std::string userToken;
  std::string receiptId;
  std::string paidAmount;
  std::string currency;
  int platform = 0;

  void Fields(auto& field) {
    field("userToken", userToken)("receiptId", receiptId)("paidAmount", paidAmount)("currency", currency);
    field("platform", platform);
  }
};

struct ConfirmPurchaseFacebook {
  std::string userToken;
  std::string signedRequest;

  void Fields(auto& field) { field("userToken", userToken)("signedRequest", signedRequest); }
};

}  // namespace zedivi::shop
