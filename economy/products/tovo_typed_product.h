#pragma once

#include "economy/products/tovo_product.h"

namespace ZK::Store {

// A game product found by a typed key.
template <class T>
class TovoTypedProduct : public TovoProduct {
public:
    explicit TovoTypedProduct(const ProductDefinition& definition)
        : TovoProduct(definition), m_type(static_cast<T>(definition.m_type)) {}

    T type() const { return m_type; }

private:
    T m_type;
};

}  // namespace ZK::Store
