-- Script.Timer: calls a function later, once or again and again. Times are seconds of game time.
local native, runner = ...

local Timer = {}
local waits = {} -- timer id -> what it waits for now
local lastId = 0

local function schedule(id, seconds, interval, callback)
  waits[id] = native.After(runner, seconds, function()
    waits[id] = nil
    if interval then schedule(id, interval, interval, callback) end
    callback(id)
  end)
end

local function add(seconds, interval, callback)
  if type(callback) ~= "function" then error("a timer needs a function to call", 3) end
  lastId = lastId + 1
  schedule(lastId, seconds, interval, callback)
  return lastId
end

function Timer.After(seconds, callback)
  return (add(seconds, nil, callback))
end

function Timer.Every(seconds, callback)
  return (add(seconds, seconds, callback))
end

function Timer.Cancel(id)
  if not waits[id] then return end
  native.Cancel(runner, waits[id])
  waits[id] = nil
end

Script.Timer = Timer
