package com.quorvel.shared;

import java.io.StringReader;
import java.util.TreeSet;
import javax.xml.parsers.DocumentBuilderFactory;
import org.w3c.dom.Element;
import org.w3c.dom.NodeList;
import org.xml.sax.InputSource;

/** The Java side for the tests: it reads each signal with the JDK's parser and reports what it read. */
public final class Plugin {
    private static final int RESULT = 1000;
    private static final int TOGGLE_GAME_CENTER = 2061;
    private static final int CHECK_NETWORK = 2110;

    static {
        System.loadLibrary("korvanthine");
    }

    private static native void notifySignal(int code, String payload);

    public static void sendSignal(int code, String payload) throws Exception {
        switch (code) {
            case TOGGLE_GAME_CENTER -> throw new UnsupportedOperationException();
            case CHECK_NETWORK -> {
                notifySignal(code, null);
                notifySignal(code, "<DynamicMap");
                notifySignal(code, "<DynamicMap>\uD83D</DynamicMap>");
                notifySignal(code, map("action", "int32", "3") + "\u0000" + map("action", "int32", "2"));
                notifySignal(code, map("action", "int32", "2"));
            }
            default -> notifySignal(RESULT, map("read", "string", code + " " + entriesOf(payload)));
        }
    }

    private static TreeSet<String> entriesOf(String payload) throws Exception {
        NodeList elements = DocumentBuilderFactory.newInstance().newDocumentBuilder()
                .parse(new InputSource(new StringReader(payload))).getElementsByTagName("Dynamic");
        TreeSet<String> entries = new TreeSet<>();
        for (int i = 0; i < elements.getLength(); ++i) {
            Element entry = (Element) elements.item(i);
            entries.add(entry.getAttribute("key") + ":" + entry.getAttribute("type") + "=" + entry.getTextContent());
        }
        return entries;
    }

    private static String map(String key, String type, String value) {
        return "<DynamicMap><Dynamic key=\"%s\" type=\"%s\">%s</Dynamic></DynamicMap>"
                .formatted(key, type, value.replace("&", "&amp;"));
    }
}
