// Writes a valid synthetic network file of a requested size, for the load benchmark:
//
//   grngen SEGMENTS FILE
//
// The network is a square grid of nodes 1000 feet apart joined by two-way links of two
// segments each (a straight one and a slightly curved one), every segment with two lanes;
// lane connectors at every node for the through, left and right turns (U-turns are
// prohibited), surveillance stations on every fourth link, a signal station on every approach
// of every third node, and a toll plaza on every hundredth link.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

const double Spacing = 1000.0;  // feet between grid nodes
const double Split = 0.7;       // the straight segment's share of a link
const int LanesPerSegment = 2;

enum Direction { East, North, West, South };

struct Link {
    int code;
    int up, dn;  // node indices
    Direction dir;
};

int n;  // nodes per grid side
std::vector<Link> links;
std::vector<int> outLinks[4];  // per direction: link index leaving node i, or -1
std::vector<int> inLinks[4];   // per direction: link index entering node i, or -1

int nodeIndex(int row, int col)
{
    return row * n + col;
}
int nodeCode(int index)
{
    return index + 1;
}
int segmentCode(const Link &l, int k)
{
    return l.code * 10 + k + 1;
}
int laneCode(const Link &l, int k, int lane)
{
    return segmentCode(l, k) * 10 + lane + 1;
}
double nodeX(int index)
{
    return (index % n) * Spacing;
}
double nodeY(int index)
{
    return (index / n) * Spacing;
}

Direction leftOf(Direction d)
{
    return static_cast<Direction>((d + 1) % 4);
}
Direction rightOf(Direction d)
{
    return static_cast<Direction>((d + 3) % 4);
}
Direction opposite(Direction d)
{
    return static_cast<Direction>((d + 2) % 4);
}

void addLink(int up, int dn, Direction dir)
{
    Link l{static_cast<int>(links.size()) + 1, up, dn, dir};
    outLinks[dir][up] = static_cast<int>(links.size());
    inLinks[dir][dn] = static_cast<int>(links.size());
    links.push_back(l);
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc != 3 || atol(argv[1]) < 8) {
        fprintf(stderr, "Usage: grngen SEGMENTS FILE   (SEGMENTS at least 8)\n");
        return 2;
    }
    long segments = atol(argv[1]);
    // 4 n (n - 1) links of two segments each.
    n = static_cast<int>(
        std::ceil((1.0 + std::sqrt(1.0 + static_cast<double>(segments) / 2.0)) / 2.0));
    if (n < 2) n = 2;
    int nodes = n * n;
    for (int d = 0; d < 4; d++) {
        outLinks[d].assign(static_cast<size_t>(nodes), -1);
        inLinks[d].assign(static_cast<size_t>(nodes), -1);
    }
    for (int row = 0; row < n; row++)
        for (int col = 0; col < n; col++) {
            int i = nodeIndex(row, col);
            if (col + 1 < n) {
                addLink(i, nodeIndex(row, col + 1), East);
                addLink(nodeIndex(row, col + 1), i, West);
            }
            if (row + 1 < n) {
                addLink(i, nodeIndex(row + 1, col), North);
                addLink(nodeIndex(row + 1, col), i, South);
            }
        }

    FILE *out = fopen(argv[2], "w");
    if (out == nullptr) {
        perror(argv[2]);
        return 1;
    }
    static char buffer[1 << 20];
    setvbuf(out, buffer, _IOFBF, sizeof buffer);

    long nLinks = static_cast<long>(links.size());
    fprintf(out, "// Synthetic grid network: %d x %d nodes, %ld links\n\n", n, n, nLinks);
    fprintf(out, "[Title] : \"Synthetic grid %d x %d\"\n\n", n, n);

    // Labels: one per street (rows) and avenue (columns).
    fprintf(out, "[Link Labels] : %d\n{\n", 2 * n);
    for (int k = 0; k < n; k++)
        fprintf(out, "  {%d \"Street %d\"}\n  {%d \"Avenue %d\"}\n", k + 1, k + 1, n + k + 1,
                k + 1);
    fprintf(out, "}\n\n");

    fprintf(out, "[Nodes] : %d\n{\n", nodes);
    for (int i = 0; i < nodes; i++) {
        int row = i / n, col = i % n;
        bool boundary = row == 0 || col == 0 || row == n - 1 || col == n - 1;
        fprintf(out, "  {%d 0x%x \"Node %d,%d\"}\n", nodeCode(i), boundary ? 0x21 : 0x2, row, col);
    }
    fprintf(out, "}\n\n");

    fprintf(out, "[Links] : %ld : %ld : %ld\n{\n", nLinks, 2 * nLinks,
            2 * nLinks * LanesPerSegment);
    for (const Link &l : links) {
        int labelCode = (l.dir == East || l.dir == West) ? l.up / n + 1 : n + l.up % n + 1;
        fprintf(out, "  {%d 3 %d %d %d\n", l.code, nodeCode(l.up), nodeCode(l.dn), labelCode);
        double x0 = nodeX(l.up), y0 = nodeY(l.up), x2 = nodeX(l.dn), y2 = nodeY(l.dn);
        double x1 = x0 + (x2 - x0) * Split, y1 = y0 + (y2 - y0) * Split;
        // Curved second segments bend alternately to either side.
        double bulge = (l.code % 2) ? 0.05 : -0.05;
        fprintf(out, "    {%d 30 35\n      {%.1f %.1f 0 %.1f %.1f}\n      ", segmentCode(l, 0), x0,
                y0, x1, y1);
        for (int k = 0; k < LanesPerSegment; k++) fprintf(out, "{%d 3} ", laneCode(l, 0, k));
        fprintf(out, "\n    }\n");
        fprintf(out, "    {%d 30 35 0.5\n      {%.1f %.1f %.2f %.1f %.1f}\n      ",
                segmentCode(l, 1), x1, y1, bulge, x2, y2);
        for (int k = 0; k < LanesPerSegment; k++) fprintf(out, "{%d 3} ", laneCode(l, 1, k));
        fprintf(out, "\n    }\n  }\n");
    }
    fprintf(out, "}\n\n");

    // Lane connectors: within every link, then the turns at every node.
    long connectors = 0;
    fprintf(out, "[Lane Connectors] :\n{\n");
    for (const Link &l : links) {
        fprintf(out, " ");
        for (int k = 0; k < LanesPerSegment; k++, connectors++)
            fprintf(out, " {%d %d}", laneCode(l, 0, k), laneCode(l, 1, k));
        Direction d = l.dir;
        int through = outLinks[d][l.dn], left = outLinks[leftOf(d)][l.dn],
            right = outLinks[rightOf(d)][l.dn];
        if (through >= 0)
            for (int k = 0; k < LanesPerSegment; k++, connectors++)
                fprintf(out, " {%d %d}", laneCode(l, 1, k), laneCode(links[through], 0, k));
        if (left >= 0 && ++connectors)
            fprintf(out, " {%d %d}", laneCode(l, 1, 0), laneCode(links[left], 0, 0));
        if (right >= 0 && ++connectors)
            fprintf(out, " {%d %d}", laneCode(l, 1, LanesPerSegment - 1),
                    laneCode(links[right], 0, LanesPerSegment - 1));
        fprintf(out, "\n");
    }
    fprintf(out, "}\n\n");

    fprintf(out, "[Turn Prohibitors] :\n{\n");
    for (const Link &l : links) {
        int back = outLinks[opposite(l.dir)][l.dn];
        if (back >= 0) fprintf(out, "  {%d %d}\n", l.code, links[back].code);
    }
    fprintf(out, "}\n\n");

    // Sensors: a lane-specific station on every fourth link, a link-wide one on every
    // twentieth.
    fprintf(out, "[Sensors] : %ld\n{\n", nLinks / 4 * LanesPerSegment + nLinks / 20);
    int sensorCode = 1;
    for (const Link &l : links) {
        if (l.code % 4 == 0) {
            fprintf(out, "  {1 1 6 %d 0.5\n", segmentCode(l, 0));
            for (int k = 0; k < LanesPerSegment; k++)
                fprintf(out, "    {%d 0.95 %d}\n", sensorCode++, laneCode(l, 0, k));
            fprintf(out, "  }\n");
        }
        if (l.code % 20 == 1)
            fprintf(out, "  {0x101 2 6 %d 0.25\n    {%d 0.9}\n  }\n", segmentCode(l, 0),
                    sensorCode++);
    }
    fprintf(out, "}\n\n");

    // Signals: every approach of every third node.
    fprintf(out, "[Signals] :\n{\n");
    int signalCode = 1;
    for (int i = 0; i < nodes; i += 3)
        for (int d = 0; d < 4; d++) {
            int in = inLinks[d][i];
            if (in < 0) continue;
            const Link &l = links[in];
            fprintf(out, "  {5 300 %d 0.95\n", segmentCode(l, 1));
            for (int k = 0; k < LanesPerSegment; k++)
                fprintf(out, "    {%d 0x%x %d}\n", signalCode++, (d % 2) ? 0x1 : 0x4,
                        laneCode(l, 1, k));
            fprintf(out, "  }\n");
        }
    fprintf(out, "}\n\n");

    fprintf(out, "[Toll Plazas] :\n{\n");
    int boothCode = 1000000;
    for (const Link &l : links)
        if (l.code % 100 == 50) {
            fprintf(out, "  {500 %d 0.5\n", segmentCode(l, 0));
            for (int k = 0; k < LanesPerSegment; k++)
                fprintf(out, "    {%d 0x1 %d 0 5 8.0}\n", boothCode++, laneCode(l, 0, k));
            fprintf(out, "  }\n");
        }
    fprintf(out, "}\n\n// The End\n");

    if (fclose(out) != 0) {
        perror(argv[2]);
        return 1;
    }
    fprintf(stderr, "grngen: %d nodes, %ld links, %ld segments, %ld lanes, %ld lane connectors\n",
            nodes, nLinks, 2 * nLinks, 2 * nLinks * LanesPerSegment, connectors);
    return 0;
}
