// Draws a chart model with QPainter: the same code paints the screen and every image target. It lays
// out header, plot area, axes, legend and footer for the target size and leaves that geometry in the
// model for the hit tests.
#pragma once
#include <QColor>
#include <QPainter>
#include <QRect>

#include "app/diagram/ChartModel.h"
#include "platform/QtServices.h"

namespace mixtherm {

// `plotMindestens`: the height the plot keeps at least where the legend would otherwise go above it (the
// legend then lies over the plot); half the chart's height always counts as such a minimum.
void RenderChart(QPainter& p, ChartModel& chart, const QRect& target, double plotMindestens = 0);

}  // namespace mixtherm
