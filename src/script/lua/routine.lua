-- Script.Routine: Lua coroutines that wait for frames, game time or requests.
local native, runner = ...

local Routine = {}

local function resume(routine, ...)
  local ok, failure = coroutine.resume(routine, ...)
  if not ok then native.LogError(native.DescribeError(failure, routine)) end
end

local function wait(start, what)
  local routine = coroutine.running()
  if not routine then error("only a routine can wait: see Script.Routine.Start", 0) end
  start(runner, what, function() resume(routine) end)
  coroutine.yield()
end

-- Runs the function up to its first wait. An error ends the routine and is logged.
function Routine.Start(body, ...)
  local routine = coroutine.create(body)
  resume(routine, ...)
  return routine
end

function Routine.WaitSeconds(seconds)
  wait(native.After, seconds)
end

function Routine.WaitFrame()
  wait(native.After, 0)
end

function Routine.WaitFor(request)
  if not request.isDone then wait(native.WhenDone, request) end
  return request
end

Script.Routine = Routine
