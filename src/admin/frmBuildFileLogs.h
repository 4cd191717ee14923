#pragma once
// "Build File Logs": the classification's change log, read tab by tab (the sections of the classification
// window), for one day or for one employee. The window only reads.
#include <string>

#include "platform/ui/Ui.h"

namespace admin {

class frmBuildFileLogs : public ui::Form {
public:
    static constexpr int kTabs = 11;

    frmBuildFileLogs();

    ui::TabControl sstabBF{*this,
                           "sstabBF",
                           {"&A. CT-Scan", "&B. Drugs", "&C. HeartStation", "&D. Laboratory",
                            "&E. Nuclear Med", "&F. Physical Therapy", "&G. Respiratory", "&H. Xray",
                            "&I. Ultrasound", "&J. Others", "&K. Revenue Centers"}};
    ui::ControlArray<ui::CheckBox> chkDate{*this,
                                           "chkDate",
                                           {{&sstabBF.Pages(0), 0},
                                            {&sstabBF.Pages(1), 1},
                                            {&sstabBF.Pages(2), 2},
                                            {&sstabBF.Pages(3), 3},
                                            {&sstabBF.Pages(4), 4},
                                            {&sstabBF.Pages(5), 5},
                                            {&sstabBF.Pages(6), 6},
                                            {&sstabBF.Pages(7), 7},
                                            {&sstabBF.Pages(8), 8},
                                            {&sstabBF.Pages(9), 9},
                                            {&sstabBF.Pages(10), 10}}};
    ui::ControlArray<ui::Frame> fraDate{*this,
                                        "fraDate",
                                        {{&sstabBF.Pages(0), 0},
                                         {&sstabBF.Pages(1), 1},
                                         {&sstabBF.Pages(2), 2},
                                         {&sstabBF.Pages(3), 3},
                                         {&sstabBF.Pages(4), 4},
                                         {&sstabBF.Pages(5), 5},
                                         {&sstabBF.Pages(6), 6},
                                         {&sstabBF.Pages(7), 7},
                                         {&sstabBF.Pages(8), 8},
                                         {&sstabBF.Pages(9), 9},
                                         {&sstabBF.Pages(10), 10}}};
    ui::ControlArray<ui::DatePicker> dtpDate{*this,
                                             "dtpDate",
                                             {{&fraDate(0), 0},
                                              {&fraDate(1), 1},
                                              {&fraDate(2), 2},
                                              {&fraDate(3), 3},
                                              {&fraDate(4), 4},
                                              {&fraDate(5), 5},
                                              {&fraDate(6), 6},
                                              {&fraDate(7), 7},
                                              {&fraDate(8), 8},
                                              {&fraDate(9), 9},
                                              {&fraDate(10), 10}}};
    ui::ControlArray<ui::CommandButton> cmdDate{*this,
                                                "cmdDate",
                                                {{&fraDate(0), 0},
                                                 {&fraDate(1), 1},
                                                 {&fraDate(2), 2},
                                                 {&fraDate(3), 3},
                                                 {&fraDate(4), 4},
                                                 {&fraDate(5), 5},
                                                 {&fraDate(6), 6},
                                                 {&fraDate(7), 7},
                                                 {&fraDate(8), 8},
                                                 {&fraDate(9), 9},
                                                 {&fraDate(10), 10}}};
    ui::ControlArray<ui::CheckBox> chkEmp{*this,
                                          "chkEmp",
                                          {{&sstabBF.Pages(0), 0},
                                           {&sstabBF.Pages(1), 1},
                                           {&sstabBF.Pages(2), 2},
                                           {&sstabBF.Pages(3), 3},
                                           {&sstabBF.Pages(4), 4},
                                           {&sstabBF.Pages(5), 5},
                                           {&sstabBF.Pages(6), 6},
                                           {&sstabBF.Pages(7), 7},
                                           {&sstabBF.Pages(8), 8},
                                           {&sstabBF.Pages(9), 9},
                                           {&sstabBF.Pages(10), 10}}};
    ui::ControlArray<ui::Frame> fraSearch{*this,
                                          "fraSearch",
                                          {{&sstabBF.Pages(0), 0},
                                           {&sstabBF.Pages(1), 1},
                                           {&sstabBF.Pages(2), 2},
                                           {&sstabBF.Pages(3), 3},
                                           {&sstabBF.Pages(4), 4},
                                           {&sstabBF.Pages(5), 5},
                                           {&sstabBF.Pages(6), 6},
                                           {&sstabBF.Pages(7), 7},
                                           {&sstabBF.Pages(8), 8},
                                           {&sstabBF.Pages(9), 9},
                                           {&sstabBF.Pages(10), 10}}};
    ui::ControlArray<ui::TextBox> txtSearch{*this,
                                            "txtSearch",
                                            {{&fraSearch(0), 0},
                                             {&fraSearch(1), 1},
                                             {&fraSearch(2), 2},
                                             {&fraSearch(3), 3},
                                             {&fraSearch(4), 4},
                                             {&fraSearch(5), 5},
                                             {&fraSearch(6), 6},
                                             {&fraSearch(7), 7},
                                             {&fraSearch(8), 8},
                                             {&fraSearch(9), 9},
                                             {&fraSearch(10), 10}}};
    ui::ControlArray<ui::CommandButton> cmdSearch{*this,
                                                  "cmdSearch",
                                                  {{&fraSearch(0), 0},
                                                   {&fraSearch(1), 1},
                                                   {&fraSearch(2), 2},
                                                   {&fraSearch(3), 3},
                                                   {&fraSearch(4), 4},
                                                   {&fraSearch(5), 5},
                                                   {&fraSearch(6), 6},
                                                   {&fraSearch(7), 7},
                                                   {&fraSearch(8), 8},
                                                   {&fraSearch(9), 9},
                                                   {&fraSearch(10), 10}}};
    ui::ControlArray<ui::Frame> fraList{*this,
                                        "fraList",
                                        {{&sstabBF.Pages(0), 0},
                                         {&sstabBF.Pages(1), 1},
                                         {&sstabBF.Pages(2), 2},
                                         {&sstabBF.Pages(3), 3},
                                         {&sstabBF.Pages(4), 4},
                                         {&sstabBF.Pages(5), 5},
                                         {&sstabBF.Pages(6), 6},
                                         {&sstabBF.Pages(7), 7},
                                         {&sstabBF.Pages(8), 8},
                                         {&sstabBF.Pages(9), 9},
                                         {&sstabBF.Pages(10), 10}}};
    ui::ControlArray<ui::ListGrid> flexMSHList{*this,
                                               "flexMSHList",
                                               {{&fraList(0), 0},
                                                {&fraList(1), 1},
                                                {&fraList(2), 2},
                                                {&fraList(3), 3},
                                                {&fraList(4), 4},
                                                {&fraList(5), 5},
                                                {&fraList(6), 6},
                                                {&fraList(7), 7},
                                                {&fraList(8), 8},
                                                {&fraList(9), 9},
                                                {&fraList(10), 10}}};

    // Fetches and shows the log rows of a tab; Grid_Init gives its grid the log's columns.
    void LoadBuildFileLog(int tab);
    void Grid_Init(int tab);
    // The section code a tab asks the log for.
    static const char* SectionCode(int tab);

private:
    void Search(int tab);
    void chkDate_Click(int tab);
    void chkEmp_Click(int tab);
};

} // namespace admin
