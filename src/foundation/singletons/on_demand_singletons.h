#pragma once

#include <utility>

#include "engine/scene/world.h"

/// Bases for components that make themselves when they are first asked for. The game's own managers
/// are placed in their scenes instead (see `ManualSingletonMono`), so nothing derives from these
/// yet.
namespace game {

/// A second one loses its component.
template <class T>
class MonoSingleton : public engine::Component {
public:
    static inline bool keepAcrossScenes = true;
    static inline bool isTemporaryInstance = false;

    static T& Instance() {
        if (!m_Instance) m_Instance = engine::FindFirst<T>();
        if (!m_Instance) {
            isTemporaryInstance = true;
            m_Instance =
                engine::CreateObject("Temp Instance of " + engine::TypeName(typeid(T))).Add<T>();
        }
        static_cast<MonoSingleton&>(*m_Instance).InitOnce();
        return *m_Instance;
    }

    static bool HasInstance() { return static_cast<bool>(m_Instance); }

protected:
    virtual void Init() {}

    void OnCreate() override {
        if (m_Instance && m_Instance != this) {
            return engine::DestroyNow(engine::Ref<Component>(this));
        }
        m_Instance = static_cast<T*>(this);
        InitOnce();
        if (keepAcrossScenes && !Object().Parent()) engine::KeepAcrossScenes(Object());
    }

private:
    void InitOnce() {
        if (!std::exchange(_isInitialized, true)) Init();
    }

    static inline engine::Ref<T> m_Instance;
    static inline bool _isInitialized = false;
};

/// A second one loses its whole object.
template <class T>
class SingletonBehaviour : public engine::Component {
public:
    static T& Instance() {
        if (!_instance) _instance = engine::FindFirst<T>();
        if (!_instance) _instance = engine::CreateObject(engine::TypeName(typeid(T))).Add<T>();
        static_cast<SingletonBehaviour&>(*_instance).InitializeOnce();
        return *_instance;
    }

protected:
    virtual void Initialize() {}

    void OnCreate() override {
        if (_instance && _instance != this) return engine::DestroyNow(Object());
        _instance = static_cast<T*>(this);
        engine::KeepAcrossScenes(Object());
        InitializeOnce();
    }

private:
    void InitializeOnce() {
        if (!std::exchange(initialized, true)) Initialize();
    }

    static inline engine::Ref<T> _instance;
    bool initialized = false;
};

}  // namespace game
