#pragma once

// Runs a new node's setup and hands it to the autorelease pool, or destroys it and returns
// null when the setup fails. For nodes whose constructor takes arguments.
template <class T>
T* finishCreate(T* node) {
  if (!node->init()) {
    node->release();
    return nullptr;
  }
  node->autorelease();
  return node;
}
