#pragma once

// Example inputs of every page (those of the help topics), so the result
// labels carry their longest texts wherever the layout is checked or shown,
// and the buttons that calculate with them, page by page.

#include <map>

#include "core/controls.h"

inline const std::map<sorbalem::Control, const char*> kExampleInputs = {
    {sorbalem::Control::Edit1, "7"},    {sorbalem::Control::Edit2, "100"},  {sorbalem::Control::Edit3, "10"},
    {sorbalem::Control::Edit4, "20"},   {sorbalem::Control::Edit5, "30"},   {sorbalem::Control::Edit6, "100"},
    {sorbalem::Control::Edit7, "10"},   {sorbalem::Control::Edit8, "10"},   {sorbalem::Control::Edit9, "5"},
    {sorbalem::Control::Edit10, "10"},  {sorbalem::Control::Edit11, "20"},  {sorbalem::Control::Edit12, "10"},
    {sorbalem::Control::Edit13, "5"},   {sorbalem::Control::Edit14, "100"}, {sorbalem::Control::Edit15, "20"},
    {sorbalem::Control::Edit16, "20"},  {sorbalem::Control::Edit17, "10"},  {sorbalem::Control::Edit18, "5"},
    {sorbalem::Control::Edit19, "100"}, {sorbalem::Control::Edit20, "10"},  {sorbalem::Control::Edit21, "365"},
    {sorbalem::Control::Edit22, "100"}, {sorbalem::Control::Edit23, "200"},
};
inline constexpr sorbalem::Control kCalculateButtons[] = {sorbalem::Control::Button1, sorbalem::Control::Button6,
                                                          sorbalem::Control::Button7, sorbalem::Control::Button8,
                                                          sorbalem::Control::Button9, sorbalem::Control::Button10};
