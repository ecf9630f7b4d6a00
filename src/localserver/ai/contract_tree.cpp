#include "localserver/ai/contract_tree.h"

namespace zedivi::localserver {
namespace {

using Ask = IContractIAPredicate;
using Pick = IContractIAFilter;

// A test reads {node, question, node if true, node if false} and a leaf {node, choice}. Each test is followed by its
// true branch, then its false branch, one step further in.
// clang-format off
constexpr DecisionTree<Ask, Pick, const Contract*, 36> kTree({
  {0, &Ask::Test_MyPartnerMakesOpeningBid, 1, 3},
    {1, &Ask::Test_IAlreadySupportHim, 2, 5},
      {2, &Pick::GetPass},
      {5, &Ask::Test_Support, 16, 28},
        {16, &Ask::Test_MyPartnerAnnounced80, 19, 17},
          {19, &Ask::Test_IHaveThe20or9, 32, 22},
            {32, &Pick::GetAnnounceAces},
            {22, &Pick::GetPass},
          {17, &Ask::Test_MyPartnerAnnounced90, 20, 18},
            {20, &Ask::Test_IHave2Trumps, 25, 23},
              {25, &Pick::GetAnnounceAces},
              {23, &Pick::GetPass},
            {18, &Ask::Test_MyPartnerAnnounced100, 21, 33},
              {21, &Ask::Test_IHaveAtLeastOneTrump, 26, 24},
                {26, &Pick::GetAnnounceAces},
                {24, &Pick::GetPass},
              {33, &Ask::Test_MyPartnerAnnounced110, 35, 34},
                {35, &Pick::GetAnnounceAces},
                {34, &Pick::GetPass},
    {3, &Ask::Test_SecondTurn, 4, 28},
      {4, &Pick::GetAnnounceAces},

  // The seat looks for a contract of its own; both 5 and 3 lead here.
  {28, &Ask::Test_IHaveCapotGame, 31, 29},
    {31, &Pick::GetAnnounceCapot},
    {29, &Ask::Test_IHave130Game, 30, 6},
      {30, &Pick::GetAnnounce130},
      {6, &Ask::Test_IHave120Game, 11, 7},
        {11, &Pick::GetAnnounce120},
        {7, &Ask::Test_IHave110Game, 12, 8},
          {12, &Pick::GetAnnounce110},
          {8, &Ask::Test_IHave100Game, 13, 9},
            {13, &Pick::GetAnnounce100},
            {9, &Ask::Test_IHave90Game, 14, 10},
              {14, &Pick::GetAnnounce90},
              {10, &Ask::Test_IHave80Game, 15, 27},
                {15, &Pick::GetAnnounce80},
                {27, &Pick::GetPass},
});
// clang-format on

}  // namespace

const Contract* ContractIAEvaluator::Evaluate() const { return kTree.Walk(_predicate, _filter); }

}  // namespace zedivi::localserver
