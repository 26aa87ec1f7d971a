#pragma once
// The combo queries of the query row: each lists the records that match its own box and every
// set box to its left, resets the boxes to its right and names the view.
namespace tallow {

class MainWindow;

void RunOccasionQuery(MainWindow& window);   // 组合框礼由查询 picked
void RunRelationQuery(MainWindow& window);   // 组合框关系查询 picked
void RunLikelihoodQuery(MainWindow& window); // 组合框热度查询 picked
void RunAmountQuery(MainWindow& window);     // 组合框金额 picked
// Deletes every row of the record list and nothing else.
void EmptyRecordList(MainWindow& window);

} // namespace tallow
