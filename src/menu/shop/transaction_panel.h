#pragma once

#include "catalog/items/item.h"
#include "kit/style/style.h"

namespace Quorvane::Vantrel {

// Asks whether to buy an item, or says why it cannot be had.
class TransactionPanel final : public Component {
public:
    // It starts hidden.
    static TransactionPanel& Build(Object& parent);

    void Ask(const ItemBase& item, std::string question);
    // With the error sound. The item may be empty.
    void Refuse(const ItemBase* item, std::string reason);

    Button* transactionConfirmButton = nullptr;
    Button* transactionCancelButton = nullptr;
    Button* transactionReturnButton = nullptr;

private:
    void Show(const ItemBase* item, std::string text, bool isQuestion);

    Text* transactionText = nullptr;
    Object* showcase = nullptr;
    Object* guard = nullptr;
};

}  // namespace Quorvane::Vantrel
