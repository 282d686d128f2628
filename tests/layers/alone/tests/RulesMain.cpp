// Exits with 0 only if rule() returns 1.
int rule();

int main() {
  return rule() - 1;
}
