/*
 * Gives QCOMPARE a readable form of a PlaybackState. describe lists each field as name=value, and
 * toString, found in namespace tervak by argument-dependent lookup, hands QtTest a copy made with
 * qstrdup, which QtTest frees after printing.
 */
#ifndef TERVAK_TESTS_PLAYBACK_STATE_TEXT_H
#define TERVAK_TESTS_PLAYBACK_STATE_TEXT_H

#include "playback_state.h"

#include <QByteArray>
#include <QtTest>

namespace tervak {

inline QByteArray describe(const PlaybackState& state)
{
    // XYold is printed with nine significant digits so that two close values that differ do not
    // print alike.
    return QByteArray("l=") + QByteArray::number(state.l) + " n=" + QByteArray::number(state.n)
        + " m=" + QByteArray::number(state.m) + " mm=" + QByteArray::number(state.mm)
        + " spe=" + QByteArray::number(state.spe) + " nm=" + QByteArray::number(state.nm)
        + " n1=" + QByteArray::number(state.n1) + " mm1=" + QByteArray::number(state.mm1)
        + " m1=" + QByteArray::number(state.m1) + " hl=" + QByteArray::number(state.hl)
        + " v1=" + QByteArray::number(state.v1) + " v2=" + QByteArray::number(state.v2)
        + " XYold=" + QByteArray::number(state.XYold, 'g', 9);
}

// How QCOMPARE prints a playback state that differs.
inline char* toString(const PlaybackState& state)
{
    return qstrdup(describe(state).constData());
}

} // namespace tervak

#endif
