// The game's save records as the .NET runtime sees them, for the interop
// test. Built as Hueloop.exe, so the library name in the files finds these
// classes.
//   mono Hueloop.exe read DIR    deserialise every DIR/*.dat; write its fields
//                                to <file>.txt and serialise it again to <file>.echo
//   mono Hueloop.exe write DIR   serialise the records below, each with its .txt
using System;
using System.Collections;
using System.Collections.Generic;
using System.IO;
using System.Reflection;
using System.Runtime.Serialization;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

[Serializable] public class SimpleLevelData {
  private int _levelNum; private int _countStar; private bool _complete;
  public SimpleLevelData(int levelNum, int countStar, bool complete) {
    _levelNum = levelNum; _countStar = countStar; _complete = complete;
  }
}
[Serializable] public class HeadLevelData {
  private List<SimpleLevelData> _simpleLevelDatas; private int _headLevelNum;
  public HeadLevelData(int num, List<SimpleLevelData> levels) { _headLevelNum = num; _simpleLevelDatas = levels; }
}
[Serializable] public class HeadLevelDatas {
  private List<HeadLevelData> _headLevelDatas = new List<HeadLevelData>();
  public int CurrentHeadLevel; public int CurrentSimpleLevel; public int CurrentLevelNum;
  public void Add(HeadLevelData group) { _headLevelDatas.Add(group); }
}
[Serializable] public class UIProgressData {
  public int FirstLevelHeadNum; public int FirstLevelNum; public int SecondLevelHeadNum; public int SecondLevelNum;
  public bool NeedAnim; public bool LastGroupComplete; public int countLevels;
}
[Serializable] public class CountGame { public int LevelCount; }
public enum BoostType { MixDots = 0, RemoveOneDot = 1, RemoveOneColorDots = 2, RemoveLRTBDots = 3 }
[Serializable] public class BoostData {
  public BoostType BoostType; public int Count;
  public BoostData(BoostType boostType, int boostCount) { BoostType = boostType; Count = boostCount; }
}
[Serializable] public class BoostsData { public List<BoostData> BoostDatas = new List<BoostData>(); }
[Serializable] public class FinishLevelData {
  public int LevelNumber = -1; public string LevelName; public int LevelCount; public string LevelDiff;
  public int LevelLoop; public int LevelRandom; public string LevelType; public string Result; public int Time;
}

[Serializable] public class BoardColumn { public List<int> ColorIdes = new List<int>(); }
[Serializable] public class BoardMap { public List<BoardColumn> BoardColumns = new List<BoardColumn>(); }
[Serializable] public class SVector2Int {
  public int X; public int Y;
  public SVector2Int(int x, int y) { X = x; Y = y; }
}
[Serializable] public class GlassCellDataSave {
  private SVector2Int _posGlass; private int _recdHits;
  public GlassCellDataSave(SVector2Int pos, int recdHits) { _posGlass = pos; _recdHits = recdHits; }
}
[Serializable] public class GlassBoardDataSave { public List<GlassCellDataSave> _glassCellDataSaves = new List<GlassCellDataSave>(); }
[Serializable] public class WaterBoardSaveDataSave { public List<SVector2Int> _waterPositions = new List<SVector2Int>(); }
[Serializable] public class LevelDataSave { public int _levelNum; public BoardMap _boardMap = new BoardMap(); public bool _completeTutor; }
[Serializable] public class PaintSave {
  private int _delivered; private bool _filled;
  public PaintSave(int delivered, bool filled) { _delivered = delivered; _filled = filled; }
}
[Serializable] public class LevelSave {
  public int _headLevelNum; public int _stepId; public int _startType;
  public LevelDataSave _levelDataSave = new LevelDataSave(); public BoardMap _pathBoardMap = new BoardMap();
  public WaterBoardSaveDataSave _waterBoardSaveDataSave = new WaterBoardSaveDataSave();
  public GlassBoardDataSave _glassBoardDataSave = new GlassBoardDataSave();
  public int _moves; public List<PaintSave> _paintSaves = new List<PaintSave>(); public int _countAnchors;
  public int _blockColor; public int _points; public int _stampPhase; public List<int> _random = new List<int>();
  public bool _wasLose; public int _loseLevel;
  public int _currentHeadLevel; public int _currentSimpleLevel; public int _currentLevelNum;
}

public static class Program {
  // The same notation the test prints our records in. A null string or list
  // prints as empty, which is how our reader takes them.
  static string Show(object o) {
    if (o == null) return "null";
    if (o is string) return "\"" + o + "\"";
    if (o is bool) return (bool)o ? "true" : "false";
    if (o is Enum) return Convert.ToInt32(o).ToString();
    if (o is int) return o.ToString();
    if (o is IList) {
      var items = new List<string>();
      foreach (object item in (IList)o) items.Add(Show(item));
      return "[" + string.Join(",", items) + "]";
    }
    var fields = new List<string>();
    foreach (MemberInfo m in FormatterServices.GetSerializableMembers(o.GetType())) {
      var f = (FieldInfo)m;
      object v = f.GetValue(o);
      if (v == null) v = f.FieldType == typeof(string) ? (object)"" : new ArrayList();
      fields.Add(f.Name + "=" + Show(v));
    }
    return o.GetType().Name + "{" + string.Join(",", fields) + "}";
  }

  static void Write(string dir, string name, object record) {
    using (var s = File.Create(Path.Combine(dir, name))) new BinaryFormatter().Serialize(s, record);
    File.WriteAllText(Path.Combine(dir, name + ".txt"), Show(record), new UTF8Encoding(false));
  }

  public static int Main(string[] args) {
    string dir = args[1];
    if (args[0] == "read") {
      foreach (string path in Directory.GetFiles(dir, "*.dat")) {
        object record;
        using (var s = File.OpenRead(path)) record = new BinaryFormatter().Deserialize(s);
        File.WriteAllText(path + ".txt", Show(record), new UTF8Encoding(false));
        using (var s = File.Create(path + ".echo")) new BinaryFormatter().Serialize(s, record);
      }
      return 0;
    }

    // Lists as the game grows them, one with room to spare, one that lost items.
    var progress = new HeadLevelDatas { CurrentHeadLevel = 2, CurrentSimpleLevel = 1, CurrentLevelNum = 9 };
    var first = new List<SimpleLevelData>();
    for (int i = 0; i < 5; i++) first.Add(new SimpleLevelData(i, i % 4, i < 4));
    progress.Add(new HeadLevelData(0, first));
    var roomy = new List<SimpleLevelData>(10) { new SimpleLevelData(5, 3, true), new SimpleLevelData(6, 1, true) };
    progress.Add(new HeadLevelData(1, roomy));
    var shrunk = new List<SimpleLevelData>();
    for (int i = 0; i < 6; i++) shrunk.Add(new SimpleLevelData(7 + i, 0, false));
    shrunk.RemoveRange(2, 4);
    progress.Add(new HeadLevelData(2, shrunk));
    Write(dir, "HEADLEVELDATA.dat", progress);

    Write(dir, "UIPROGRESSDATA.dat", new UIProgressData {
      FirstLevelHeadNum = 1, FirstLevelNum = 1, SecondLevelHeadNum = 2, SecondLevelNum = 0, NeedAnim = true,
      LastGroupComplete = false, countLevels = -3 });
    Write(dir, "LEVELCOUNT.dat", new CountGame { LevelCount = 7 });

    var boosts = new BoostsData();
    boosts.BoostDatas.Add(new BoostData(BoostType.MixDots, 1));
    boosts.BoostDatas.Add(new BoostData(BoostType.RemoveOneDot, 3));
    boosts.BoostDatas.Add(new BoostData(BoostType.RemoveOneColorDots, 0));
    boosts.BoostDatas.Add(new BoostData(BoostType.RemoveLRTBDots, 12));
    boosts.BoostDatas.Add(new BoostData(BoostType.MixDots, 2));
    Write(dir, "BoostsSaveData.dat", boosts);

    // A string that is not ASCII, a null one, and one string object stored twice.
    string normal = "normal";
    Write(dir, "FLD.dat", new FinishLevelData {
      LevelNumber = 5, LevelName = "Niveau \u00e9t\u00e9 \u2713", LevelCount = 10, LevelDiff = null, LevelLoop = 1,
      LevelRandom = 0, LevelType = normal, Result = normal, Time = 37 });

    // A running level: nested records, lists of int, and two empty lists of int sharing the runtime's empty array.
    var level = new LevelSave { _headLevelNum = 1, _stepId = 2, _startType = 1, _moves = 9, _countAnchors = 1,
                                _blockColor = -1, _points = 41, _stampPhase = 17, _wasLose = true, _loseLevel = 7,
                                _currentHeadLevel = 1, _currentSimpleLevel = 2, _currentLevelNum = 6 };
    level._levelDataSave._levelNum = 6;
    level._levelDataSave._completeTutor = true;
    for (int x = 0; x < 3; x++) {
      var column = new BoardColumn();
      for (int y = 0; y < 5; y++) column.ColorIdes.Add(x * 10 - y);
      level._levelDataSave._boardMap.BoardColumns.Add(column);
    }
    level._pathBoardMap.BoardColumns.Add(new BoardColumn());
    level._pathBoardMap.BoardColumns.Add(new BoardColumn());
    level._glassBoardDataSave._glassCellDataSaves.Add(new GlassCellDataSave(new SVector2Int(2, 3), 1));
    level._paintSaves.Add(new PaintSave(4, false));
    level._paintSaves.Add(new PaintSave(12, true));
    foreach (int word in new[] { -1, 2147483647, 0, 5 }) level._random.Add(word);
    Write(dir, "LEVELSAVE.dat", level);
    return 0;
  }
}
