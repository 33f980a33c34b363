#include "platform/services/main_thread_queue.h"

#include <atomic>
#include <gtest/gtest.h>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

namespace orbitrek {

TEST(MainThreadQueue, RunsPostedTasksOnlyOnDrainInTheOrderPosted) {
  MainThreadQueue queue;
  std::vector<int> ran;
  for (int i = 0; i < 3; ++i) queue.post([&ran, i] { ran.push_back(i); });
  EXPECT_TRUE(ran.empty());
  EXPECT_EQ(queue.pending(), 3u);
  EXPECT_EQ(queue.drain(), 3u);
  EXPECT_EQ(ran, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(queue.drain(), 0u);
  EXPECT_EQ(ran.size(), 3u);
}

TEST(MainThreadQueue, TaskPostedWhileDrainingWaitsForTheNextDrain) {
  // A callback that posts again (a reload after a failure) must not keep
  // the frame from ending.
  MainThreadQueue queue;
  std::vector<std::string> ran;
  queue.post([&] {
    ran.push_back("first");
    queue.post([&] { ran.push_back("posted by first"); });
  });
  queue.post([&] { ran.push_back("second"); });
  queue.drain();
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
  queue.drain();
  EXPECT_EQ(ran.back(), "posted by first");
}

TEST(MainThreadQueue, TasksFromOtherThreadsArriveCompleteAndInEachThreadsOrder) {
  constexpr int kThreads = 4;
  constexpr int kPerThread = 2000;
  MainThreadQueue queue;
  std::vector<std::vector<int>> seen(kThreads);  // touched by the draining thread only
  std::atomic<int> running = kThreads;
  std::atomic<bool> ranElsewhere = false;
  // This thread plays the game thread: it drains while the others post.
  const std::thread::id gameThread = std::this_thread::get_id();
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < kPerThread; ++i) {
        queue.post([&, t, i] {
          if (std::this_thread::get_id() != gameThread) ranElsewhere = true;
          seen[t].push_back(i);
        });
      }
      --running;
    });
  }
  while (running > 0) queue.drain();
  for (auto& thread : threads) thread.join();
  queue.drain();

  EXPECT_FALSE(ranElsewhere);
  for (int t = 0; t < kThreads; ++t) {
    ASSERT_EQ(seen[t].size(), size_t(kPerThread)) << "thread " << t;
    for (int i = 0; i < kPerThread; ++i) ASSERT_EQ(seen[t][i], i) << "thread " << t;
  }
}

TEST(MainThreadQueue, ThrowingTaskDoesNotLoseTheTasksBehindIt) {
  auto boom = [] { throw std::runtime_error("boom"); };
  {
    MainThreadQueue queue;
    std::vector<int> ran;
    int errors = 0;
    queue.post([&] { ran.push_back(1); });
    queue.post(boom);
    queue.post([&] { ran.push_back(3); });
    queue.drain([&](std::exception_ptr) { ++errors; });
    EXPECT_EQ(ran, (std::vector<int>{1, 3}));
    EXPECT_EQ(errors, 1);
  }
  {
    // Without a handler the exception reaches the caller and the rest wait,
    // ahead of anything posted later.
    MainThreadQueue queue;
    std::vector<int> ran;
    queue.post(boom);
    queue.post([&] { ran.push_back(2); });
    EXPECT_THROW(queue.drain(), std::runtime_error);
    queue.post([&] { ran.push_back(3); });
    queue.drain();
    EXPECT_EQ(ran, (std::vector<int>{2, 3}));
  }
}

}  // namespace orbitrek
