#pragma once

#include <functional>
#include <span>
#include <vector>

#include "economy/store/transaction_virtual.h"

namespace KxLib::Store {

// Several purchases run as one group: each is carried out on its own (a failing one neither
// stops nor undoes the others), and the group reports once, the AND of all outcomes.
class TransactionVirtualMultiple {
public:
    using ExcecuteDelegate = std::function<void(const TransactionVirtualMultiple& group, bool success)>;

    TransactionVirtualMultiple() = default;
    // Copies the sequence in its order.
    explicit TransactionVirtualMultiple(std::span<const TransactionVirtual> transactions);

    std::span<const TransactionVirtual> transactions() const { return m_transactions; }
    void SetTransactions(std::span<const TransactionVirtual> transactions);

    // Runs the purchases in order; the callback runs when the last has reported. An empty
    // group never calls back.
    void Excecute(Inventory& inventory, const ExcecuteDelegate& callback) const;

private:
    std::vector<TransactionVirtual> m_transactions;
};

}  // namespace KxLib::Store
