/*
 * Runs a list of purchases one after another and folds their separate reports into one.
 */
#include "economy/store/transaction_virtual_multiple.h"

#include <cstddef>

namespace KxLib::Store {

TransactionVirtualMultiple::TransactionVirtualMultiple(const std::span<const TransactionVirtual> transactions)
    : m_transactions(transactions.begin(), transactions.end()) {}

void TransactionVirtualMultiple::SetTransactions(const std::span<const TransactionVirtual> transactions) {
    m_transactions.assign(transactions.begin(), transactions.end());
}

void TransactionVirtualMultiple::Excecute(Inventory& inventory, const ExcecuteDelegate& callback) const {
    std::size_t reported = 0;
    bool allSucceeded = true;
    // Captures locals by reference, which works because each purchase reports exactly once and
    // before its Excecute returns.
    const TransactionVirtual::ExcecuteDelegate onReport = [&](const TransactionVirtual&, const bool success) {
        allSucceeded = allSucceeded && success;
        // In a group of three with outcomes true, false, true, the callback fires at the third
        // report with false.
        if (++reported == m_transactions.size() && callback) callback(*this, allSucceeded);
    };
    for (const TransactionVirtual& transaction : m_transactions) transaction.Excecute(inventory, onReport);
}

}  // namespace KxLib::Store
