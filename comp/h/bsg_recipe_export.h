// The pending edit recipes of a block netlist. Recipes and their application are not built yet: the
// vector holds and owns the recipes handed to it, and committing applies none of them.
#pragma once

#include "blocknet_export.h"
#include "memcore/mem_core.h"

#include <vector>

class BLOCKNET_EXPORT BSG_RECIPE {
public:
    BSG_RECIPE() = default;
    virtual ~BSG_RECIPE();
};

class BLOCKNET_EXPORT BSG_RECIPE_VECTOR {
public:
    BSG_RECIPE_VECTOR() = default;
    // Deletes every recipe.
    virtual ~BSG_RECIPE_VECTOR();
    BSG_RECIPE_VECTOR(const BSG_RECIPE_VECTOR&) = delete;
    BSG_RECIPE_VECTOR& operator=(const BSG_RECIPE_VECTOR&) = delete;

    // The vector owns the recipe from then on.
    void add_recipe(BSG_RECIPE* recipe);
    // Deletes every recipe.
    void clear();
    std::size_t size() const { return m_recipes.size(); }

private:
    std::vector<BSG_RECIPE*, MEM_STL_ALLOCATOR<BSG_RECIPE*>> m_recipes;
};
