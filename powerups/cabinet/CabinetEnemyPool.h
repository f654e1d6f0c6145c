/*
 * Supplies the shared pool with the enemy prefab and a default target of 250, and enters each
 * enemy passed to Registered in the manager's lookup table.
 */
#pragma once

#include "powerups/cabinet/CabinetEnemy.h"
#include "powerups/cabinet/CabinetPool.h"

namespace orvex::Cabinet {

class CabinetEnemyManager;

class CabinetEnemyPool : public CabinetPool<CabinetEnemy> {
public:
    CabinetEnemy* enemyPrefab = nullptr;
    CabinetEnemyManager* enemyManager = nullptr;
    int enemyCount = 250;

protected:
    CabinetEnemy* Prefab() const override { return enemyPrefab; }
    int Target() const override { return enemyCount; }
    void Registered(CabinetEnemy* enemy) override;
};

}  // namespace orvex::Cabinet
