/*
 * Gives each variant its concrete model on top of the shared one. Zedivi adds the proposed suit,
 * while Coinche adds its contract and the bidding on it. Players receive the abstract class of
 * their variant through SetModel. The final class binds a player list of the matching type, which
 * it refers to but does not own.
 */
#pragma once

#include "localserver/model/base_model.h"

namespace zedivi::localserver {

class AZediviModel : public ABaseModelOf<IZediviPlayer> {
 public:
  /// The suit of the turned card.
  virtual void SetProposedTrumpSuit(const CardSuit* suit) = 0;
  virtual const CardSuit* GetProposedTrumpSuit() const = 0;

 protected:
  using ABaseModelOf::ABaseModelOf;
};

class ZediviModel final : public AZediviModel {
 public:
  ZediviModel(localserver::ZediviPlayerList& players, IRandomSource& random)
      : AZediviModel(random), ZediviPlayerList(players) {
    // Runs here and not in the base constructor because it calls the virtual PlayerList, which
    // needs the reference member already bound.
    Init();
  }

  localserver::ZediviPlayerList& PlayerList() const override { return ZediviPlayerList; }

  void SetProposedTrumpSuit(const CardSuit* suit) override { _proposedTrumpSuit = suit; }
  const CardSuit* GetProposedTrumpSuit() const override { return _proposedTrumpSuit; }

 private:
  // Init, NewRound and ResetModel leave this alone, so it holds the last suit proposed until the
  // next SetProposedTrumpSuit.
  const CardSuit* _proposedTrumpSuit = nullptr;
  // Named like its type, which is why the type is written with its namespace in this class.
  localserver::ZediviPlayerList& ZediviPlayerList;
};

class ACoincheModel : public ABaseModelOf<ICoinchePlayer> {
 public:
  // Null until someone coinches, and still set after a surcoinche.
  virtual ICoinchePlayer* CoincheOwner() const = 0;
  virtual ICoinchePlayer* SurcoincheOwner() const = 0;
  /// 0 before the first bid.
  virtual int ContractPoints() const = 0;
  /// False again after a surcoinche: at most one of the two flags is set.
  virtual bool IsContractCoinche() const = 0;
  virtual bool IsContractSurcoinche() const = 0;
  // Replaces the standing contract without checking that the new one is higher, and enters it in
  // the history.
  virtual void SetContract(ICoinchePlayer& player, const CardSuit* suit, int points) = 0;
  virtual bool CanOverbid() const = 0;
  virtual void Coinche(ICoinchePlayer& player) = 0;
  virtual void Surcoinche(ICoinchePlayer& player) = 0;
  virtual const ContractHistory& GetContractHistory() const = 0;

 protected:
  using ABaseModelOf::ABaseModelOf;
};

class CoincheModel final : public ACoincheModel {
 public:
  CoincheModel(localserver::CoinchePlayerList& players, IRandomSource& random)
      : ACoincheModel(random), CoinchePlayerList(players) {
    Init();
  }

  localserver::CoinchePlayerList& PlayerList() const override { return CoinchePlayerList; }

  void Init() override;
  void NewRound() override;
  void ResetModel() override;

  ICoinchePlayer* CoincheOwner() const override { return _coincheOwner; }
  ICoinchePlayer* SurcoincheOwner() const override { return _surcoincheOwner; }
  int ContractPoints() const override { return _contractPoints; }
  bool IsContractCoinche() const override { return _coinche; }
  bool IsContractSurcoinche() const override { return _surcoinche; }
  void SetContract(ICoinchePlayer& player, const CardSuit* suit, int points) override;
  bool CanOverbid() const override;
  void Coinche(ICoinchePlayer& player) override;
  void Surcoinche(ICoinchePlayer& player) override;
  const ContractHistory& GetContractHistory() const override { return _contractHistory; }

 private:
  void ClearContract();

  ContractHistory _contractHistory;
  ICoinchePlayer* _coincheOwner = nullptr;
  ICoinchePlayer* _surcoincheOwner = nullptr;
  int _contractPoints = 0;
  bool _coinche = false;
  bool _surcoinche = false;
  localserver::CoinchePlayerList& CoinchePlayerList;
};

}  // namespace zedivi::localserver
