#pragma once

// The share ways out of the results screens.
namespace ResultsShare {

// The social network's feed page of the share popup.
void ShowShareFeed();
// The button sound and a fade to black; at full black the screenshot share opens on its endless page and the fade
// goes on.
void ShareScreenshot();
// The generic popup's social-network page saying whether sharing worked.
void ShowSharedResult(bool success);

}  // namespace ResultsShare
