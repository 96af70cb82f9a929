#include "bsg_recipe_export.h"

BSG_RECIPE::~BSG_RECIPE() = default;

BSG_RECIPE_VECTOR::~BSG_RECIPE_VECTOR() {
    clear();
}

void BSG_RECIPE_VECTOR::add_recipe(BSG_RECIPE* recipe) {
    m_recipes.push_back(recipe);
}

void BSG_RECIPE_VECTOR::clear() {
    for (BSG_RECIPE* recipe : m_recipes)
        delete recipe;
    m_recipes.clear();
}
