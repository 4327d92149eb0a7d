/*
 * Keeps notices in the order they were posted, newest last, with at most one per key. Posting
 * removes any earlier notice of the same key before appending, so a re-posted notice becomes the
 * newest. Changed fires after each post, and after a withdraw or clear only when something was
 * removed.
 */
#include "shell/Notices.h"

#include <algorithm>

Notices& Notices::Instance() {
    // Created once on first use and never deleted.
    static Notices* notices = new Notices;
    return *notices;
}

void Notices::Post(const QString& key, const QString& text) {
    Post(key, text, QString(), {});
}

void Notices::Post(const QString& key, const QString& text, const QString& actionText, std::function<void()> action) {
    const auto same = [&key](const Notice& n) { return n.key == key; };
    m_notices.erase(std::remove_if(m_notices.begin(), m_notices.end(), same), m_notices.end());
    // The button text is dropped when no action comes with it, so a notice with text but no action
    // gets no button.
    m_notices.push_back({key, text, action ? actionText : QString(), std::move(action)});
    Q_EMIT Changed();
}

const Notices::Notice* Notices::NewestWithAction() const {
    const auto found =
        std::find_if(m_notices.rbegin(), m_notices.rend(), [](const Notice& n) { return bool(n.action); });
    return found == m_notices.rend() ? nullptr : &*found;
}

QString Notices::CurrentAction() const {
    const Notice* notice = NewestWithAction();
    return notice ? notice->actionText : QString();
}

QString Notices::CurrentActionNotice() const {
    const Notice* notice = NewestWithAction();
    return notice ? notice->text : QString();
}

void Notices::TriggerCurrentAction() {
    const Notice* current = NewestWithAction();
    if (!current) return;
    // Copied first because Withdraw erases the element `current` points to. The action runs after
    // Changed has fired, so it can post notices of its own.
    const Notice notice = *current;
    Withdraw(notice.key);
    notice.action();
}

void Notices::Withdraw(const QString& key) {
    const auto same = [&key](const Notice& n) { return n.key == key; };
    const auto end = std::remove_if(m_notices.begin(), m_notices.end(), same);
    // Nothing matched, so Changed is not emitted.
    if (end == m_notices.end()) return;
    m_notices.erase(end, m_notices.end());
    Q_EMIT Changed();
}

QString Notices::Current() const {
    return m_notices.empty() ? QString() : m_notices.back().text;
}

QStringList Notices::All() const {
    QStringList texts;
    for (const Notice& n : m_notices)
        texts << n.text;
    return texts;
}

void Notices::Clear() {
    if (m_notices.empty()) return;
    m_notices.clear();
    Q_EMIT Changed();
}
