-- A real editor as the language server's client: Neovim, headless, starts
-- `tracciato lsp` on a faulty pair, opens the train description, and checks
-- the diagnostics of both files and a hover request. Run by CTest:
--   TRACCIATO_EXE=build/release/tracciato nvim --headless -u NONE -i NONE \
--     -c "luafile tests/lsp/neovim_client.lua"
-- It ends Neovim with status 0 when all holds, 1 otherwise, saying why.

-- The hover names the field under the cursor. Set to the field's name,
-- "posizione", to check that the hover says it.
local HOVER_FIELD = "posizione"

local failures = {}
local function expect(what, holds)
  if not holds then table.insert(failures, what) end
end

local function write(path, text)
  local file = assert(io.open(path, "wb"))
  file:write(text)
  file:close()
end

local folder = vim.fn.tempname()
vim.fn.mkdir(folder, "p")
local line_path = folder .. "/S_linea.txt"
local train_path = folder .. "/S_7-.txt"
write(line_path, "[generale]\r\nlunghezza percorso, 10000\r\n[curve]\r\npendeza, 2000, 4\r\n"
  .. "pendenza, 3025 , 4\r\n[indicazioni]\r\ncartello_indicatore, 100, (PONTE)(VERZA)\r\n"
  .. "[fine]\r\n")
write(train_path, "[generale]\r\nvelocita, 0, 100\r\n"
  .. "stazione, 0, 12, 400, 0,0,0, 0,0,0, 0,0,0, 1, 8,30,0, ORVENA\r\n"
  .. "segnale, 1500, 2, 3, 1, 0, 0, 0, 0,0,0, 0\r\n"
  .. "segnale, 1500, 2, 3, 1, 0, 0, 0, 0,0,0, 0\r\n[fine]\r\n")

-- Each diagnostic as "LINE:COL-END_COL SEVERITY CODE", lines and columns
-- from 0, in order.
local function shown(bufnr)
  local found = {}
  for _, d in ipairs(vim.diagnostic.get(bufnr)) do
    local code = d.code or (d.user_data and d.user_data.lsp and d.user_data.lsp.code)
    table.insert(found, string.format("%d:%d-%d %d %s", d.lnum, d.col, d.end_col, d.severity,
      tostring(code)))
  end
  table.sort(found)
  return table.concat(found, ", ")
end

local function run()
  local exited = false
  local client_id = vim.lsp.start_client({
    name = "tracciato",
    cmd = { os.getenv("TRACCIATO_EXE"), "lsp" },
    root_dir = folder,
    on_exit = function() exited = true end,
  })
  expect("the client starts", client_id ~= nil)
  vim.cmd("edit " .. vim.fn.fnameescape(train_path))
  local train = vim.api.nvim_get_current_buf()
  vim.lsp.buf_attach_client(train, client_id)

  local published = vim.wait(10000, function() return #vim.diagnostic.get(train) >= 2 end, 20)
  expect("diagnostics arrive for the train", published)
  expect("the train's: " .. shown(train),
    shown(train) == "2:10-11 2 replaced, 4:9-13 1 error 16")
  local line = vim.fn.bufnr(line_path)
  expect("diagnostics arrive for the line, which is not open", line ~= -1)
  if line ~= -1 then
    expect("the line's: " .. shown(line), shown(line) == "3:0-7 2 unknown-keyword, 4:10-14 2 off-grid")
  end

  local client = vim.lsp.get_client_by_id(client_id)
  local answer, failure = client.request_sync("textDocument/hover", {
    textDocument = { uri = vim.uri_from_bufnr(train) },
    position = { line = 4, character = 10 },
  }, 5000, train)
  expect("the hover is answered: " .. tostring(failure), answer ~= nil)
  expect("the hover is no error", answer ~= nil and answer.err == nil)
  if HOVER_FIELD ~= nil and answer ~= nil and answer.result ~= nil then
    local contents = answer.result.contents
    local text = type(contents) == "table" and (contents.value or vim.inspect(contents))
      or tostring(contents)
    expect("the hover names " .. HOVER_FIELD .. ": " .. text,
      text:find(HOVER_FIELD, 1, true) ~= nil)
  elseif HOVER_FIELD ~= nil then
    expect("the hover has a result", false)
  end

  client.stop()
  expect("the server ends when asked", vim.wait(5000, function() return exited end, 20))
end

local ok, failure = pcall(run)
if not ok then table.insert(failures, "the script failed: " .. tostring(failure)) end
vim.fn.delete(folder, "rf")
if #failures == 0 then
  io.stdout:write("neovim: the server's diagnostics and hover are as expected\n")
  vim.cmd("qall!")
else
  io.stderr:write("neovim: " .. table.concat(failures, "\nneovim: ") .. "\n")
  vim.cmd("cquit 1")
end
